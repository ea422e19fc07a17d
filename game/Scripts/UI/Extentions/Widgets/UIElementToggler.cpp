#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"

namespace game {

void UIElementToggler::Toggle(bool active) {
  Active = active;
  if (_toggleImage && _image) {
    if (_toggleSprite) _image->SetSprite(active ? _active : _inactive);
    if (_toggleAlpha) _image->SetAlpha(active ? _activeAlpha : _inactiveAlpha);
  }
  if (_toggleText && _text && _toggleTextColor) _text->SetColor(active ? _activeTextColor : _inactiveTextColor);
  if (_toggleButton && _button) _button->SetEnabled(active);
}

}  // namespace game
