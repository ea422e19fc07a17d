/*
 * Turns a capture's outcome into animator triggers and passes the clips' named events on to the
 * web's listeners. A failure may change the animator's speed, which is put back when the failure
 * clip reports its end.
 */
#include "Scripts/Units/Animation/WebAnimation.h"

#include "engine/GameObject.h"

namespace game {

WebAnimation::WebAnimation() {
  // The strings must match the event names in the clips.
  BindClipEvent("AnimEventFinishedAppearAnim", [this] { AnimEventFinishedAppearAnim(); });
  BindClipEvent("OnStartSuccessCaptureAnim", [this] { OnStartSuccessCaptureAnim(); });
  BindClipEvent("AnimEventFinishSuccCaptureAnim", [this] { AnimEventFinishSuccCaptureAnim(); });
  BindClipEvent("AnimEventFinishFailCaptureAnim", [this] { AnimEventFinishFailCaptureAnim(); });
}

anim::Animator* WebAnimation::Anim() {
  if (!_captureAnim) _captureAnim = GetComponent<anim::Animator>();
  return _captureAnim.Get();
}

void WebAnimation::PlayCaptureAnim(bool isCaptured, float animSpeed) {
  anim::Animator* animator = Anim();
  if (!animator) return;
  if (isCaptured) {
    animator->SetTrigger(ANIM_SUCCESS);
    return;
  }
  animator->SetSpeed(animSpeed);
  animator->SetTrigger(ANIM_FAIL);
}

void WebAnimation::AnimEventFinishFailCaptureAnim() {
  // Resets the speed before announcing the end, so listeners find the animator at normal speed.
  if (anim::Animator* animator = Anim()) animator->SetSpeed(1.0f);
  OnFinishFailCaptureAnim.Invoke();
}

}  // namespace game
