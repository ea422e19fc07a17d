#include "tween/Ease.h"

#include <algorithm>
#include <tweeny/easing.h>

namespace tween {

float Evaluate(Ease ease, float t) {
  using tweeny::easing;
  const float p = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return easing::linear.run(p, 0.0f, 1.0f);
    case Ease::InQuad: return easing::quadraticIn.run(p, 0.0f, 1.0f);
    case Ease::OutQuad: return easing::quadraticOut.run(p, 0.0f, 1.0f);
    case Ease::InOutQuad: return easing::quadraticInOut.run(p, 0.0f, 1.0f);
    case Ease::InCubic: return easing::cubicIn.run(p, 0.0f, 1.0f);
    case Ease::OutCubic: return easing::cubicOut.run(p, 0.0f, 1.0f);
    case Ease::InOutCubic: return easing::cubicInOut.run(p, 0.0f, 1.0f);
    case Ease::InSine: return easing::sinusoidalIn.run(p, 0.0f, 1.0f);
    case Ease::OutSine: return easing::sinusoidalOut.run(p, 0.0f, 1.0f);
    case Ease::InOutSine: return easing::sinusoidalInOut.run(p, 0.0f, 1.0f);
    case Ease::InExpo: return easing::exponentialIn.run(p, 0.0f, 1.0f);
    case Ease::OutExpo: return easing::exponentialOut.run(p, 0.0f, 1.0f);
    case Ease::InOutExpo: return easing::exponentialInOut.run(p, 0.0f, 1.0f);
    case Ease::InBack: return easing::backIn.run(p, 0.0f, 1.0f);
    case Ease::OutBack: return easing::backOut.run(p, 0.0f, 1.0f);
    case Ease::OutBounce: return easing::bounceOut.run(p, 0.0f, 1.0f);
    case Ease::OutElastic: return easing::elasticOut.run(p, 0.0f, 1.0f);
  }
  return p;
}

}  // namespace tween
