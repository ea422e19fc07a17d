/*
 * Checks the typed name locally, sends it to the backend and shows the outcome in the status line.
 * Closing raises OnScreenClosed once, whether through Close or through the object being disabled.
 */
#include "Scripts/UI/MapUI/Menus/InGameMenuChangeName.h"

#include <algorithm>

#include "Scripts/Manager/PlayFabManager.h"
#include "protocol/DisplayName.h"

namespace game {

std::optional<std::string> InGameMenuChangeName::ValidUsername(std::string_view text) const {
  // A designer value of 0 or less becomes 1; a negative one would turn into a huge minimum in the
  // unsigned cast.
  const auto checked = protocol::CheckDisplayName(text, static_cast<std::size_t>(std::max(_nameLength, 1)));
  if (checked.fault != protocol::DisplayNameFault::None) return std::nullopt;
  return std::string(checked.name);
}

void InGameMenuChangeName::ChangeNameProcess() {
  const auto name = ValidUsername(_newNameInput ? _newNameInput->text() : std::string());
  if (!name) {
    ShowStatus(NOT_VALID_USERNAME, true);
    return;
  }
  const auto self = Self<InGameMenuChangeName>();
  PlayFabManager::Instance()->UpdateDisplayName(
      *name,
      [self] {
        if (self) self->ShowStatus(USERNAME_UPDATED, false);
      },
      [self](const std::string&) {
        if (self) self->ShowStatus(USERNAME_SET_ERROR, true);
      });
}

void InGameMenuChangeName::ShowStatus(const std::string& text, bool isError) {
  if (_statusText) _statusText->SetStatusText(text, _displayTime, isError);
}

void InGameMenuChangeName::Close() {
  OnScreenClosed.Invoke();
  // Must be set before Destroy, or the OnDisable that follows would tell the listeners a second
  // time.
  _closedTold = true;
  engine::Destroy(gameObject());
}

void InGameMenuChangeName::OnDisable() {
  // Close has told already; a screen destroyed or hidden otherwise tells here.
  if (!_closedTold) OnScreenClosed.Invoke();
}

}  // namespace game
