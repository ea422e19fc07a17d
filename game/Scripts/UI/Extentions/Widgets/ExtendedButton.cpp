#include "Scripts/UI/Extentions/Widgets/ExtendedButton.h"

#include "ui/Image.h"

namespace game {

void ExtendedButton::DoStateTransition(ui::SelectionState state) {
  ui::Button::DoStateTransition(state);
  const bool disabled = state == ui::SelectionState::Disabled;
  if (_applyCustomTextColor && _buttonText) _buttonText->SetColor(disabled ? _disabledTextColor : _enabledTextColor);
  if (_applyCustomSpriteAlpha)
    if (auto image = GetComponent<ui::Image>()) image->SetAlpha(disabled ? _disabledSpriteAlpha : 1.0f);
}

}  // namespace game
