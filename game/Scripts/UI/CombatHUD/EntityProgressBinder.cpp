/*
 * Forwards the fraction from the entity's damage event to the bar; the event's second value is not
 * used.
 */
#include "Scripts/UI/CombatHUD/EntityProgressBinder.h"

namespace game {

void EntityProgressBinder::OnEnable() {
  if (_entity) ListenWhileEnabled(_entity->OnDamageTaken.Subscribe(this, &EntityProgressBinder::UpdateBar));
}

void EntityProgressBinder::UpdateBar(float fraction, float) {
  if (_progressBar) _progressBar->UpdateBar(fraction);
}

}  // namespace game
