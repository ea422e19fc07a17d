/*
 * Carries a thrown net from its first contact to its destruction. OnTriggerEnter stops the flight,
 * subscribes to the alien and to the end of the net's appear animation, then asks for the catch.
 * The alien's answer is only stored in _catchStatus; OnFinishAppearAnim reads it later and starts
 * the capture or the break animation, whose finish event destroys the object. UnsubCatchEvents
 * undoes the subscriptions of both OnEnable and the contact.
 */
#include "Scripts/Units/Weapons/Web.h"

#include "Scripts/Units/Alien/Alien.h"
#include "engine/Find.h"

namespace game {

void Web::Init(const engine::Ref<engine::GameObject>& origin, const DamageSourceInfo& damageSource) {
  BaseThrowable::Init(origin, damageSource);
  // Overwrites any earlier SetCatchChance; without stats the chance is 0.
  _catchChance = Stats() ? Stats()->CatchChance : 0.0f;
}

void Web::OnEnable() {
  if (_webAnim) {
    _webAnim->OnStartSuccCaptureAnim.Add(this, &Web::OnStartSuccCaptureAnim);
    _webAnim->OnFinishSuccCaptureAnim.Add(this, &Web::OnFinishedSuccCaptureAnim);
    _webAnim->OnFinishFailCaptureAnim.Add(this, &Web::OnFinishedFailCaptureAnim);
  }
}

void Web::UnsubCatchEvents() {
  if (_alienTarget) {
    _alienTarget->OnCaught.Remove(this, &Web::OnCaughtSuccess);
    _alienTarget->OnBreakWeb.Remove(this, &Web::OnCaughtFailed);
  }
  if (_webAnim) {
    _webAnim->OnStartSuccCaptureAnim.Remove(this, &Web::OnStartSuccCaptureAnim);
    _webAnim->OnFinishSuccCaptureAnim.Remove(this, &Web::OnFinishedSuccCaptureAnim);
    _webAnim->OnFinishFailCaptureAnim.Remove(this, &Web::OnFinishedFailCaptureAnim);
    // This handler is added on contact and not in OnEnable, so the flag tells whether there is one
    // to remove.
    if (_listensToAppear) _webAnim->OnFinishAppearAnim.Remove(this, &Web::OnFinishAppearAnim);
  }
  _listensToAppear = false;
}

glm::vec3 Web::AlienVisualPoint() const {
  if (!_alienTarget) return transform().position();
  return _alienTarget->Visual ? _alienTarget->Visual->position() : _alienTarget->transform().position();
}

// Update moves the net visual, not the web's own transform, to this point; without a
// ThrowableHitPosition the alien's origin serves.
glm::vec3 Web::AlienHoldPoint() const {
  if (!_alienTarget) return transform().position();
  return _alienTarget->ThrowableHitPosition ? _alienTarget->ThrowableHitPosition->position()
                                            : _alienTarget->transform().position();
}

void Web::Update() {
  BaseThrowable::Update();
  // The net follows the alien it holds.
  if (_hitAlien && _alienTarget && _webVisual) _webVisual->transform().SetPosition(AlienHoldPoint());
}

void Web::OnTriggerEnter(physics::Collider& other) {
  if (_isHeld) return;
  BaseThrowable::OnTriggerEnter(other);
  if (!HitSelf(other)) return;
  if (_feedbackController) _feedbackController->PlayOnHitFeedBack();
  // The first accepted contact ends the flight: a kinematic body ignores forces, and disabling the
  // collider keeps a second contact from subscribing and rolling again.
  if (_rigidbody) _rigidbody->isKinematic = true;
  if (_collider) _collider->SetEnabled(false);
  _alreadyCollided = true;
  if (_webAnim) {
    _webAnim->OnFinishAppearAnim.Add(this, &Web::OnFinishAppearAnim);
    _listensToAppear = true;
  }
  if (HitAlien(other)) {
    _hitAlien = true;
    // Subscribed before TryCatch, so an answer raised inside that call is not lost.
    _alienTarget->OnCaught.Add(this, &Web::OnCaughtSuccess);
    _alienTarget->OnBreakWeb.Add(this, &Web::OnCaughtFailed);
    transform().SetPosition(AlienVisualPoint());
    _alienTarget->TryCatch(_catchChance);
  } else {
    InvokeUnsuccesfullThrow();
  }
  // Must follow HitAlien, because the scale is looked up by the FriendlyId of _alienTarget.
  SetNetSize();
  if (_webVisual) _webVisual->SetActive(true);
}

void Web::SetNetSize() {
  if (!_webVisual) return;
  // Full size stands when there is no alien, no settings or no entry for its id.
  glm::vec3 scale(1.0f);
  if (_alienTarget && _webSizingSettings)
    if (auto it = _webSizingSettings->WebAlienSizes.find(_alienTarget->FriendlyId);
        it != _webSizingSettings->WebAlienSizes.end())
      scale = it->second;
  _webVisual->transform().SetLocalScale(scale);
}

void Web::OnCaughtSuccess() { _catchStatus = CatchStatus::Successful; }

// The alien's animation bridge finishes the break-free; the web only notes it.
void Web::OnCaughtFailed(std::function<void()>) { _catchStatus = CatchStatus::Failed; }

void Web::OnFinishAppearAnim() {
  if (!_webAnim) return;
  if (_catchStatus == CatchStatus::Successful) {
    if (auto* feedback = WebFeedback()) feedback->PlayCaptureFeedBack();
    _webAnim->PlayCaptureAnim(true, 1.0f);
    return;
  }
  // Any status but Successful gets here: Failed, and also None, which a web that missed the alien
  // keeps.
  if (auto* feedback = WebFeedback()) feedback->PlayBreakFeedBack();
  float speed = 1.0f;
  if (_alienTarget && _webSizingSettings)
    if (auto it = _webSizingSettings->WebAlienBreakTiming.find(_alienTarget->FriendlyId);
        it != _webSizingSettings->WebAlienBreakTiming.end())
      speed = it->second;
  _webAnim->PlayCaptureAnim(false, speed);
}

void Web::OnStartSuccCaptureAnim() {
  if (_alienTarget) _alienTarget->ShrinkVisual();
}

void Web::OnFinishedSuccCaptureAnim() { engine::Destroy(gameObject()); }

void Web::OnFinishedFailCaptureAnim() { engine::Destroy(gameObject()); }

}  // namespace game
