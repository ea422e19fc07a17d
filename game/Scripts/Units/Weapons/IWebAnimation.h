#pragma once
// What a web needs of the animation bridge on its net: the capture or the break to play, and the
// four clip moments it waits for (the appear animation ended, the capture started, the capture
// ended, the break ended).
#include "engine/Event.h"

namespace game {

class IWebAnimation {
 public:
  virtual ~IWebAnimation() = default;
  virtual void PlayCaptureAnim(bool isCaptured, float animSpeed) = 0;
  virtual engine::Event<>& FinishAppearAnim() = 0;
  virtual engine::Event<>& StartSuccCaptureAnim() = 0;
  virtual engine::Event<>& FinishSuccCaptureAnim() = 0;
  virtual engine::Event<>& FinishFailCaptureAnim() = 0;
};

}  // namespace game
