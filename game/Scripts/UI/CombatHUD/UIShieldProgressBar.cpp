/*
 * Draws the fill through the base class, then picks the look; exactly 0.25 is already low.
 */
#include "Scripts/UI/CombatHUD/UIShieldProgressBar.h"

namespace game {

void UIShieldProgressBar::UpdateBar(float amount) {
  UIProgressBar::UpdateBar(amount);
  if (_uiElementToggler) _uiElementToggler->Toggle(amount > LOW_HP_THRESHOLD);
}

}  // namespace game
