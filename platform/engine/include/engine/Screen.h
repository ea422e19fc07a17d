#pragma once
// The phone's screen in points, the origin at the lower left, y up: the same space the UI's root
// canvases, the touches and the cameras use.
namespace engine {

class Screen {
 public:
  static float width();
  static float height();
  static void SetSize(float width, float height);  // sizes that are not above 0 are ignored
};

}  // namespace engine
