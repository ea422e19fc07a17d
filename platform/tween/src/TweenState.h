#pragma once
// What a tween is made of: its clock and settings, and the value it drives through two closures
// (read the start value; write the value for an eased share of the way).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "tween/Tween.h"

namespace tween::detail {

struct TweenState {
  std::string id;
  Ease ease = Ease::OutQuad;
  UpdateType update = UpdateType::Normal;
  bool ignoreTimeScale = false;
  double delay = 0.0;
  double duration = 0.0;
  double elapsed = 0.0;
  std::int64_t madeInFrame = 0;
  bool started = false;
  bool complete = false;
  bool killed = false;
  bool tracked = false;  // has a target whose end kills it
  std::weak_ptr<const engine::Object> target;
  std::function<void()> start;
  std::function<void(float)> apply;
  std::function<void()> onComplete;

  bool TargetGone() const;
  // Advances by dt seconds of its own clock; returns false once killed.
  bool Step(double dt);
  void Complete();
};

}  // namespace tween::detail
