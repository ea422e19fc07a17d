#include "Scripts/UI/Extentions/Widgets/UILongHoldButton.h"

namespace game {

void UILongHoldButton::ToggleInteractibility(bool value) {
  Interactable = value;
  Paint(value ? _releasedButtonColor : _disabledColor);
}

void UILongHoldButton::OnPointerUp(ui::PointerEventData& /*data*/) {
  if (!Interactable) return;
  Paint(_releasedButtonColor);
  OnRelease.Invoke(false);
}

void UILongHoldButton::OnPointerDown(ui::PointerEventData& /*data*/) {
  if (!Interactable) return;
  Paint(_holdButtonColor);
  OnHold.Invoke(true);
}

void UILongHoldButton::Paint(const ui::Color& color) {
  if (_TargetImage) _TargetImage->SetColor(color);
}

}  // namespace game
