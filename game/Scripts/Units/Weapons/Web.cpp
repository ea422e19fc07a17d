#include "Scripts/Units/Weapons/Web.h"

#include "Scripts/Units/Alien/Alien.h"
#include "engine/Find.h"

namespace game {

IWebAnimation* Web::Animation() const { return dynamic_cast<IWebAnimation*>(_webAnim.Get()); }

void Web::Init(const engine::Ref<engine::GameObject>& origin, const DamageSourceInfo& damageSource) {
  BaseThrowable::Init(origin, damageSource);
  _catchChance = Stats() ? Stats()->CatchChance : 0.0f;
}

void Web::OnEnable() {
  if (IWebAnimation* animation = Animation()) {
    animation->FinishSuccCaptureAnim().Add(this, &Web::OnFinishedSuccCaptureAnim);
    animation->FinishFailCaptureAnim().Add(this, &Web::OnFinishedFailCaptureAnim);
  }
}

void Web::UnsubCatchEvents() {
  if (_alienTarget) {
    _alienTarget->OnCaught.Remove(this, &Web::OnCaughtSuccess);
    _alienTarget->OnBreakWeb.Remove(this, &Web::OnCaughtFailed);
  }
  if (IWebAnimation* animation = Animation()) {
    animation->FinishSuccCaptureAnim().Remove(this, &Web::OnFinishedSuccCaptureAnim);
    animation->FinishFailCaptureAnim().Remove(this, &Web::OnFinishedFailCaptureAnim);
    if (_listensToAppear) animation->FinishAppearAnim().Remove(this, &Web::OnFinishAppearAnim);
  }
  _listensToAppear = false;
}

glm::vec3 Web::AlienHoldPoint() const { return _alienTarget ? _alienTarget->transform().position() : transform().position(); }

void Web::Update() {
  BaseThrowable::Update();
  // The net follows the alien it holds.
  if (_hitAlien && _alienTarget && _webVisual) _webVisual->transform().SetPosition(AlienHoldPoint());
}

void Web::OnTriggerEnter(physics::Collider& other) {
  if (_isHeld) return;
  BaseThrowable::OnTriggerEnter(other);
  if (!HitSelf(other)) return;
  if (_rigidbody) _rigidbody->isKinematic = true;
  if (_collider) _collider->SetEnabled(false);
  _alreadyCollided = true;
  if (IWebAnimation* animation = Animation()) {
    animation->FinishAppearAnim().Add(this, &Web::OnFinishAppearAnim);
    _listensToAppear = true;
  }
  if (HitAlien(other)) {
    _hitAlien = true;
    _alienTarget->OnCaught.Add(this, &Web::OnCaughtSuccess);
    _alienTarget->OnBreakWeb.Add(this, &Web::OnCaughtFailed);
    transform().SetPosition(AlienHoldPoint());
    _alienTarget->TryCatch(_catchChance);
  } else {
    InvokeUnsuccesfullThrow();
  }
  SetNetSize();
  if (_webVisual) _webVisual->SetActive(true);
}

void Web::SetNetSize() {
  if (!_webVisual) return;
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
  IWebAnimation* animation = Animation();
  if (!animation) return;
  if (_catchStatus == CatchStatus::Successful) {
    animation->PlayCaptureAnim(true, 1.0f);
    return;
  }
  float speed = 1.0f;
  if (_alienTarget && _webSizingSettings)
    if (auto it = _webSizingSettings->WebAlienBreakTiming.find(_alienTarget->FriendlyId);
        it != _webSizingSettings->WebAlienBreakTiming.end())
      speed = it->second;
  animation->PlayCaptureAnim(false, speed);
}

void Web::OnFinishedSuccCaptureAnim() { engine::Destroy(gameObject()); }

void Web::OnFinishedFailCaptureAnim() { engine::Destroy(gameObject()); }

}  // namespace game
