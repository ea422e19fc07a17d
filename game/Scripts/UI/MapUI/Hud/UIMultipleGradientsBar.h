#pragma once
// A bar coloured by bands: the first band, in designer order, whose threshold lies below the amount
// gives the gradient's colours. Bands go from the highest threshold down.
#include <vector>

#include "engine/All.h"
#include "ui/Color.h"
#include "ui/Image.h"

namespace game {

struct ProgressBarColor {
  ui::Color startColor;
  ui::Color endColor;
  float maxThreshold = 0.0f;
};

// The two-colour gradient drawn over a bar's image.
class UIGradient : public engine::Component {
 public:
  ui::Color Color1 = ui::Color::White();
  ui::Color Color2 = ui::Color::White();
};

class UIMultipleGradientsBar : public engine::Component {
 public:
  // Designer-set.
  std::vector<ProgressBarColor> progressBarColors;

  virtual void ChangeProgressBar(float amount, const engine::Ref<UIGradient>& gradient,
                                 const engine::Ref<ui::Image>& image);
  void ChangeColor(const ui::Color& startColor, const ui::Color& endColor, const engine::Ref<ui::Image>& image,
                   float amount, const engine::Ref<UIGradient>& gradient);
};

}  // namespace game
