#include "Scripts/UI/Extentions/Widgets/UIShowPassword.h"

namespace game {

void UIShowPassword::OnEnable() {
  if (_eye) _eye->SetSprite(_eyeClosedState);
}

void UIShowPassword::OnEyeClicked() {
  if (!_inputfield) return;
  const bool hidden = _inputfield->contentType() == ui::ContentType::Password;
  if (_eye) _eye->SetSprite(hidden ? _eyeOpenState : _eyeClosedState);
  _inputfield->SetContentType(hidden ? ui::ContentType::Standard : ui::ContentType::Password);
  _inputfield->Select();
}

}  // namespace game
