#pragma once
// A bar whose filled image shows a value 0..1, with an optional "50.0%" text.
#include <string>

#include "engine/All.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class UIProgressBar : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _filledBar;
  bool _hasText = false;
  engine::Ref<ui::Text> _fillTextAmount;

  virtual void UpdateBar(float amount);

  // amount × 100 with one decimal and a percent sign: "{0:F1}%".
  static std::string PercentText(float amount);
};

}  // namespace game
