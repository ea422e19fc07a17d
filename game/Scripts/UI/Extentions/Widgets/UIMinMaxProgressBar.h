#pragma once
// A bar with a current and a maximum value, shown as a fill and as "current/maximum".
#include <string>

#include "engine/All.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class UIMinMaxProgressBar : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _fillBarImage;
  engine::Ref<ui::Text> _fillBarText;
  float _maxValue = 100.0f;
  bool _initOnStart = false;

  void Initialize(float maxValue);
  void UpdateFillBarValue(float value);
  void UpdateFillBar();

  float currentValue() const { return _currentValue; }
  // Each value rounded to the nearest integer, halves to the even one: "{0}/{1}".
  static std::string ValueText(float current, float maximum);

 protected:
  void Start() override;

 private:
  float _currentValue = 0.0f;
};

}  // namespace game
