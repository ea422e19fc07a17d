#pragma once
// Easing curves of the tweens (the maths is tweeny's).
namespace tween {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack,
  OutBounce,
  OutElastic,
};

// The eased share of the way at share t of the time (t is clamped to 0..1).
float Evaluate(Ease ease, float t);

}  // namespace tween
