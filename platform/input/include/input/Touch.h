#pragma once
// The touch-gesture library. In each frame's input phase it turns the touches into fingers and
// reports, in this order: fingers down, taps and swipes of fingers lifted, fingers up, then the
// gesture of every finger still down (while any is). A lifted finger is a tap when it was down no
// longer than kTapThreshold and moved less than kSwipeThreshold, and a swipe when it moved at
// least kSwipeThreshold within kTapThreshold: every short press is one or the other.
#include <vector>

#include "engine/Event.h"
#include "input/Finger.h"
#include "input/Thresholds.h"

namespace input {

class Touch {
 public:
  static engine::Event<const Finger&>& OnFingerDown();
  static engine::Event<const Finger&>& OnFingerUp();
  static engine::Event<const Finger&>& OnFingerTap();
  static engine::Event<const Finger&>& OnFingerSwipe();
  static engine::Event<const std::vector<Finger>&>& OnGesture();

  static const std::vector<Finger>& Fingers();  // down now, in the order they went down
  static double CurrentTapThreshold() { return kTapThreshold; }
  // The spread of the fingers around their centre now over the spread a frame ago: above 1 when
  // they move apart. 1 with fewer than two fingers or no spread before.
  static float GetPinchScale(const std::vector<Finger>& fingers);
  static glm::vec2 GetScreenCenter(const std::vector<Finger>& fingers);
};

}  // namespace input
