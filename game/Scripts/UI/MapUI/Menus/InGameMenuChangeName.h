#pragma once
// The map's rename screen. A name must pass the display-name rule both sides share
// (protocol/DisplayName.h), with _nameLength as its shortest, before it is sent trimmed; the backend
// checks the same and stays the authority. The screen tells whoever opened it when it closes, also when it is simply destroyed.
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/UI/Extentions/StatusText.h"
#include "engine/All.h"
#include "ui/InputField.h"

namespace game {

class InGameMenuChangeName : public engine::Component {
 public:
  static constexpr const char* NOT_VALID_USERNAME = "Username was not valid";
  static constexpr const char* USERNAME_UPDATED = "Username updated";
  static constexpr const char* USERNAME_SET_ERROR = "Could not set username.";

  // Designer-set.
  engine::Ref<ui::InputField> _newNameInput;
  engine::Ref<StatusText> _statusText;
  int _nameLength = 4;  // the shortest name taken
  float _displayTime = 3.0f;

  engine::Event<> OnScreenClosed;

  void ChangeNameProcess();
  // The trimmed name when it may be sent; none otherwise.
  std::optional<std::string> ValidUsername(std::string_view text) const;
  bool IsUsernameValid(std::string_view text) const { return ValidUsername(text).has_value(); }
  void Close();

 protected:
  void OnDisable() override;

 private:
  void ShowStatus(const std::string& text, bool isError);
  bool _closedTold = false;
};

}  // namespace game
