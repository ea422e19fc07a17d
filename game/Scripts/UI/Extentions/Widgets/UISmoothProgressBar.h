#pragma once
// A bar that fills towards a new amount over a given time and reports the amount it arrived at.
// The arrival is told in the first frame that finds the bar at its target.
#include "Scripts/UI/Extentions/Widgets/UIProgressBar.h"

namespace game {

class UISmoothProgressBar : public UIProgressBar {
 public:
  engine::Event<float> OnChangeComplete;

  virtual void UpdateBarSmooth(float newAmount, float timeToFill);

 protected:
  void Update() override;

 private:
  bool _shouldFill = false;
  float _currFillTime = 0.0f;
  float _timeToFill = 0.0f;
  float _startingAmount = 0.0f;
  float _newAmount = 0.0f;
};

}  // namespace game
