#include "Scripts/UI/Extentions/Widgets/UIMinMaxProgressBar.h"

#include <algorithm>
#include <cmath>

namespace game {

void UIMinMaxProgressBar::Start() {
  if (_initOnStart) Initialize(_maxValue);
}

void UIMinMaxProgressBar::Initialize(float maxValue) {
  _maxValue = maxValue;
  if (_fillBarText && !_fillBarText->gameObject().activeSelf()) _fillBarText->gameObject().SetActive(true);
  UpdateFillBar();
}

void UIMinMaxProgressBar::UpdateFillBarValue(float value) {
  _currentValue = value;
  UpdateFillBar();
}

void UIMinMaxProgressBar::UpdateFillBar() {
  // A maximum of 0 shows an empty bar instead of a division by zero.
  const float fill = _maxValue > 0.0f ? std::clamp(_currentValue / _maxValue, 0.0f, 1.0f) : 0.0f;
  if (_fillBarImage) _fillBarImage->SetFillAmount(fill);
  if (_fillBarText) _fillBarText->SetText(ValueText(_currentValue, _maxValue));
}

std::string UIMinMaxProgressBar::ValueText(float current, float maximum) {
  const auto even = [](float v) { return static_cast<long long>(std::nearbyint(v)); };  // default mode: to even
  return std::to_string(even(current)) + "/" + std::to_string(even(maximum));
}

}  // namespace game
