#pragma once
// A handle on one tween: a value moving from where it is to an end value over a duration, eased,
// after an optional delay, on the frame's clock (scaled or unscaled) or at the physics step. A tween
// that completes sets its end value, calls its completion callback and is killed; a killed tween
// does nothing more. A tween whose target object is gone is killed without completing.
#include <functional>
#include <memory>
#include <string>

#include "tween/Ease.h"

namespace tween {

enum class UpdateType {
  Normal,  // once a frame, in the Animate phase
  Fixed,   // at every physics step, by the fixed step's time
};

namespace detail {
struct TweenState;
}

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}

  // Settings take effect before the tween's first step; set them right after making it.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(double seconds);
  // Time scale 0 stops a tween on scaled time; one that ignores it goes on with unscaled time.
  Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
  Tween& SetId(std::string id);
  Tween& OnComplete(std::function<void()> callback);

  // Completing first sets the end value and calls the completion callback.
  void Kill(bool complete = false);

  bool IsActive() const;    // made and not yet killed
  bool IsComplete() const;  // reached its end (by time or by a completing kill)
  double Elapsed() const;   // seconds of its own clock, the delay included
  double Duration() const;
  const std::string& id() const;
  explicit operator bool() const { return _state != nullptr; }

 private:
  std::shared_ptr<detail::TweenState> _state;
};

}  // namespace tween
