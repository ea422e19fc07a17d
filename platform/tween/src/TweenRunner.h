#pragma once
// The run's live tweens, stepped in the Animate phase (normal ones) and after each physics step
// (fixed ones), in the order they were made.
#include <memory>
#include <vector>

#include "TweenState.h"

namespace tween::detail {

class TweenRunner {
 public:
  TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  static TweenRunner& Current();
  void Add(const std::shared_ptr<TweenState>& state) { _tweens.push_back(state); }
  const std::vector<std::shared_ptr<TweenState>>& tweens() const { return _tweens; }

 private:
  void StepAll(UpdateType type);
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace tween::detail
