#pragma once
// One finger on the screen, as the gesture library reports it.
#include <glm/glm.hpp>

namespace input {

struct Finger {
  int index = 0;  // the touch's identifier, stable from down to up
  glm::vec2 screenPosition{0.0f};
  glm::vec2 startScreenPosition{0.0f};
  glm::vec2 lastScreenPosition{0.0f};  // at the previous frame
  bool startedOverGui = false;
  bool isOverGui = false;
  double age = 0.0;  // unscaled seconds since it went down
  int tapCount = 0;  // on a tap: 1 for a single tap, 2 for a double tap, ...
  bool up = false;   // lifted in this frame

  glm::vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
  glm::vec2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
};

}  // namespace input
