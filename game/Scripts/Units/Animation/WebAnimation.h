#pragma once
// The web's visual: plays the capture's success or failure (content/Animations/Web) and tells the
// web throwable the clips' moments: appeared, capture started, capture finished, failure finished.
#include "anim/Animator.h"
#include "anim/ClipEventReceiver.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace game {

class WebAnimation : public engine::Component, public anim::ClipEventReceiver {
 public:
  static constexpr const char* ANIM_SUCCESS = "Success";
  static constexpr const char* ANIM_FAIL = "Fail";

  WebAnimation();

  engine::Ref<anim::Animator> _captureAnim;  // designer-set; without one, the one on this object

  engine::Event<> OnFinishAppearAnim;
  engine::Event<> OnStartSuccCaptureAnim;
  engine::Event<> OnFinishSuccCaptureAnim;
  engine::Event<> OnFinishFailCaptureAnim;

  // A failed capture plays at animSpeed, so that it lasts as long as the alien kind's break-free.
  void PlayCaptureAnim(bool isCaptured, float animSpeed);

  // Clip events.
  void AnimEventFinishedAppearAnim() { OnFinishAppearAnim.Invoke(); }
  void OnStartSuccessCaptureAnim() { OnStartSuccCaptureAnim.Invoke(); }
  void AnimEventFinishSuccCaptureAnim() { OnFinishSuccCaptureAnim.Invoke(); }
  void AnimEventFinishFailCaptureAnim();

 private:
  anim::Animator* Anim();
};

}  // namespace game
