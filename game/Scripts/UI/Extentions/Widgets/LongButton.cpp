#include "Scripts/UI/Extentions/Widgets/LongButton.h"

namespace game {

void LongButton::OnPointerDown(ui::PointerEventData& /*data*/) {
  onClick.Invoke();
  _pressStart = true;
}

void LongButton::OnPointerUp(ui::PointerEventData& /*data*/) {
  _timePressed = 0.0f;
  _pressStart = false;
}

void LongButton::FixedUpdate() {
  if (!_pressStart) return;
  _timePressed += static_cast<float>(engine::Time::fixedDeltaTime());
  if (_timePressed >= _holdThreshold) OnHold.Invoke();
}

}  // namespace game
