#include "Scripts/UI/Extentions/Widgets/ToggleButton.h"

namespace game {

void ToggleButton::ToggleState(bool state) {
  _isOn = state;
  if (_toiggleImage) _toiggleImage->SetSprite(state ? _settings.OnState : _settings.OffState);
}

void ToggleButton::OnPointerDown(ui::PointerEventData& /*data*/) {
  ToggleState(!_isOn);
  onClickAction.Invoke(_isOn);
}

}  // namespace game
