/*
 * Wires the accept and cancel buttons while the pop-up is enabled and passes acceptance on as an
 * event.
 */
#include "Scripts/UI/MapUI/Hub/StartInvasionPopup.h"

namespace game {

void StartInvasionPopup::OnEnable() {
  if (_acceptButton) ListenWhileEnabled(_acceptButton->onClick.Subscribe(this, &StartInvasionPopup::StartInvasion));
  if (_cancelButton) ListenWhileEnabled(_cancelButton->onClick.Subscribe(this, &StartInvasionPopup::Cancel));
  Popup::OnEnable();
}

void StartInvasionPopup::OnDisable() {
  if (_acceptButton) _acceptButton->onClick.Clear();
  if (_cancelButton) _cancelButton->onClick.Clear();
  Popup::OnDisable();
}

void StartInvasionPopup::StartInvasion() {
  // Subscribers are told before hiding, since the hub screen drops its handler when the pop-up
  // closes.
  OnInvasionStart.Invoke();
  Hide();
}

void StartInvasionPopup::Cancel() { Hide(); }

}  // namespace game
