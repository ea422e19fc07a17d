#include "TweenState.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace tween::detail {

bool TweenState::TargetGone() const {
  if (!tracked) return false;
  const auto t = target.lock();
  return !t || t->IsGone();
}

bool TweenState::Step(double dt) {
  if (killed) return false;
  if (TargetGone()) {
    killed = true;
    return false;
  }
  elapsed += dt;
  if (elapsed < delay) return true;
  if (!started) {
    started = true;
    if (start) start();
  }
  const double share = duration > 0.0 ? (elapsed - delay) / duration : 1.0;
  if (share >= 1.0) {
    Complete();
    return false;
  }
  if (apply) apply(Evaluate(ease, static_cast<float>(share)));
  return true;
}

void TweenState::Complete() {
  if (killed) return;
  if (!TargetGone()) {
    if (!started) {
      started = true;
      if (start) start();
    }
    if (apply) apply(1.0f);  // exactly the end value, whatever the curve gives at 1
  }
  complete = true;
  killed = true;
  if (!onComplete) return;
  const auto callback = std::move(onComplete);
  try {
    callback();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Tween] A completion callback failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("[Tween] A completion callback failed");
  }
}

}  // namespace tween::detail
