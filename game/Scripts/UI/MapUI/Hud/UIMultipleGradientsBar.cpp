/*
 * Picks the colour band for an amount, then sets the image's fill and the gradient's two colours
 * together.
 */
#include "Scripts/UI/MapUI/Hud/UIMultipleGradientsBar.h"

namespace game {

void UIMultipleGradientsBar::ChangeProgressBar(float amount, const engine::Ref<UIGradient>& gradient,
                                               const engine::Ref<ui::Image>& image) {
  for (const ProgressBarColor& band : progressBarColors) {
    // The first match wins, so order matters: with thresholds 0.6 then 0.3, an amount of 0.5 skips
    // the first and takes the second.
    if (band.maxThreshold < amount) {
      ChangeColor(band.startColor, band.endColor, image, amount, gradient);
      return;
    }
  }
}

void UIMultipleGradientsBar::ChangeColor(const ui::Color& startColor, const ui::Color& endColor,
                                         const engine::Ref<ui::Image>& image, float amount,
                                         const engine::Ref<UIGradient>& gradient) {
  if (image) image->SetFillAmount(amount);
  if (gradient) {
    gradient->Color1 = startColor;
    gradient->Color2 = endColor;
  }
}

}  // namespace game
