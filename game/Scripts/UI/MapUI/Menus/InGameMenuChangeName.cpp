#include "Scripts/UI/MapUI/Menus/InGameMenuChangeName.h"

#include <algorithm>

#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Misc/Utf16Length.h"
#include "protocol/Text.h"

namespace game {

namespace {

// C0 controls and DEL as single bytes, C1 controls (U+0080..U+009F) as their two-byte UTF-8 form.
bool HasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> InGameMenuChangeName::ValidUsername(std::string_view text) const {
  const std::string_view name = protocol::Trimmed(text);
  const std::size_t length = Utf16Length(name);
  if (name.empty() || length < static_cast<std::size_t>(std::max(_nameLength, 1)) || length > MAX_NAME_LENGTH ||
      HasControlCharacter(name))
    return std::nullopt;
  return std::string(name);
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
  _closedTold = true;
  engine::Destroy(gameObject());
}

void InGameMenuChangeName::OnDisable() {
  // Close has told already; a screen destroyed or hidden otherwise tells here.
  if (!_closedTold) OnScreenClosed.Invoke();
}

}  // namespace game
