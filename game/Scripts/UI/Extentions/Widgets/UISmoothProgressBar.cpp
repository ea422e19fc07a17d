#include "Scripts/UI/Extentions/Widgets/UISmoothProgressBar.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kArrivalTolerance = 0.001f;

}  // namespace

void UISmoothProgressBar::UpdateBarSmooth(float newAmount, float timeToFill) {
  _newAmount = newAmount;
  _timeToFill = timeToFill;
  _startingAmount = _filledBar ? _filledBar->fillAmount() : 0.0f;
  _currFillTime = 0.0f;
  _shouldFill = true;
}

void UISmoothProgressBar::Update() {
  if (!_shouldFill || !_filledBar) return;
  _currFillTime += static_cast<float>(engine::Time::deltaTime());
  if (std::fabs(_filledBar->fillAmount() - _newAmount) <= kArrivalTolerance) {
    _shouldFill = false;
    OnChangeComplete.Invoke(_filledBar->fillAmount());
  }
  // A zero fill time arrives at once rather than dividing by zero.
  const float t = _timeToFill > 0.0f ? std::clamp(_currFillTime / _timeToFill, 0.0f, 1.0f) : 1.0f;
  _filledBar->SetFillAmount(_startingAmount + (_newAmount - _startingAmount) * t);
  if (_fillTextAmount) _fillTextAmount->SetText(PercentText(_filledBar->fillAmount()));
}

}  // namespace game
