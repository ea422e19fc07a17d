/*
 * Turns the alien's events into animator parameters, and runs the callbacks that came with them
 * when the clips reach the right frame. PlayFire stores an attack's callback and sets its trigger;
 * ShootTrigger then fires it, called by the clip's event or by LateUpdate once the clip is over.
 * The break-free callback waits in the same way for OnBreakWebFinished. A stored callback is moved
 * out and cleared before it runs, so it runs at most once.
 */
#include "Scripts/Units/Animation/EnemyAnimation.h"

#include "Scripts/Units/Alien/Alien.h"
#include "anim/Renderer.h"
#include "engine/GameObject.h"
#include "tween/Tweens.h"

namespace game {

EnemyAnimation::EnemyAnimation() {
  BindClipEvent("ShootTrigger", [this] { ShootTrigger(); });
  BindClipEvent("TriggerFootStep", [this] { TriggerFootStep(); });
  BindClipEvent("OnBreakWebStartFalling", [this] { OnBreakWebStartFalling(); });
  BindClipEvent("OnBreakWebFinished", [this] { OnBreakWebFinished(); });
  BindClipEvent("TriggerStunFinished", [this] { TriggerStunFinished(); });
}

anim::Animator* EnemyAnimation::Anim() {
  // The lookup repeats on each call until an animator is found, so callers must handle null.
  if (!_animator) _animator = GetComponent<anim::Animator>();
  return _animator.Get();
}

void EnemyAnimation::OnEnable() {
  if (!_alien) return;
  ListenWhileEnabled(_alien->OnEntityDeath.Subscribe(this, &EnemyAnimation::PlayDeathAnimation));
  ListenWhileEnabled(_alien->OnShoot.Subscribe(this, &EnemyAnimation::PlayFire));
  ListenWhileEnabled(_alien->OnTryWeb.Subscribe(this, &EnemyAnimation::PlayCatchAnimation));
  ListenWhileEnabled(_alien->OnBreakWeb.Subscribe(this, &EnemyAnimation::PlayBreakAnimation));
  ListenWhileEnabled(_alien->OnStun.Subscribe(this, &EnemyAnimation::PlayStunnedAnimation));
  ListenWhileEnabled(_alien->OnStunOver.Subscribe(this, &EnemyAnimation::FinishStunAnimation));
  ListenWhileEnabled(_alien->OnUpdateBlendTree.Subscribe(this, &EnemyAnimation::SetMovementValues));
  ListenWhileEnabled(_alien->OnUpdateRotationDirection.Subscribe(this, &EnemyAnimation::SetTurningValues));
  SetTransition(0.0f);
}

void EnemyAnimation::SetTrigger(const char* name) {
  if (anim::Animator* animator = Anim()) animator->SetTrigger(name);
}

void EnemyAnimation::PlayFire(int index, std::function<void()> fire) {
  ShootcallBack = std::move(fire);
  // Cleared before the new trigger is set, so that LateUpdate does not judge this attack by the
  // last one's state.
  _pendingAttackTrigger.clear();
  _attackStateName.clear();
  const char* trigger = index == 0 ? ATTACK_ONE : index == 1 ? ATTACK_TWO : index == 2 ? ATTACK_THREE : nullptr;
  anim::Animator* animator = Anim();
  // No clip to wait for (the fourth ability has none, or the graph lacks the attack): fire now.
  if (!trigger || !animator || !animator->HasParameter(trigger, anim::ParameterType::Trigger)) {
    ShootTrigger();
    return;
  }
  animator->SetTrigger(trigger);
  _pendingAttackTrigger = trigger;
  if (index == 2) StartScaryFace();
}

void EnemyAnimation::LateUpdate() {
  // An empty trigger name means that no clip is being watched.
  if (!ShootcallBack || _pendingAttackTrigger.empty()) return;
  anim::Animator* animator = Anim();
  if (!animator) {
    ShootTrigger();
    return;
  }
  const anim::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  if (_attackStateName.empty()) {
    if (animator->IsTriggerSet(_pendingAttackTrigger)) return;  // the attack clip has not started yet
    // The trigger has been used, so the state now current is taken as the attack's and later
    // frames are compared with it.
    _attackStateName = state.name;
  }
  // A state that does not loop is over at normalizedTime 1: at 0.98 the shot still waits, at 1.02
  // it fires. A looping state is over only when the animator leaves it.
  const bool clipOver = state.name != _attackStateName || (!state.loop && state.normalizedTime >= 1.0f);
  if (clipOver) ShootTrigger();
}

// Whichever of the clip event and LateUpdate comes first takes the callback; a later call finds
// none and does nothing.
void EnemyAnimation::ShootTrigger() {
  _pendingAttackTrigger.clear();
  _attackStateName.clear();
  if (!ShootcallBack) return;
  const std::function<void()> fire = std::move(ShootcallBack);
  // Cleared before the call, so that a fire which starts another attack does not have its new
  // callback wiped.
  ShootcallBack = nullptr;
  fire();
}

void EnemyAnimation::TriggerFootStep() {
  if (_alien && _alien->OnStepFeedBack) _alien->OnStepFeedBack->Play();
}

void EnemyAnimation::PlayBreakAnimation(std::function<void()> onFinished) {
  _onBreakWebFinishedCallback = std::move(onFinished);
  SetTrigger(BREAK_WEB);
}

void EnemyAnimation::OnBreakWebFinished() {
  if (!_onBreakWebFinishedCallback) return;
  const std::function<void()> finished = std::move(_onBreakWebFinishedCallback);
  // Cleared first for the same reason as in ShootTrigger.
  _onBreakWebFinishedCallback = nullptr;
  finished();
}

void EnemyAnimation::TriggerStunFinished() {
  // StunnedState waits for this flag to clear before it hands over to Move.
  if (_alien) _alien->SetIsStunned(false);
}

void EnemyAnimation::SetMovementValues(float x, float y) {
  anim::Animator* animator = Anim();
  if (!animator) return;
  animator->SetFloat(MOVEMENT_X, x);
  animator->SetFloat(MOVEMENT_Y, y);
}

void EnemyAnimation::SetTurningValues(RotationDir dir) {
  anim::Animator* animator = Anim();
  if (!animator) return;
  // Both bools are written each time, so a turn to one side ends the other, and None ends both.
  animator->SetBool(ROTATE_LEFT, dir == RotationDir::Left);
  animator->SetBool(ROTATE_RIGHT, dir == RotationDir::Right);
}

bool EnemyAnimation::HasDeathAnimationFinished() {
  anim::Animator* animator = Anim();
  if (!animator) return false;
  const anim::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // The name is tested too, because another state can also have reached normalizedTime 1.
  return state.IsName(DEATH_STATE) && state.normalizedTime >= 1.0f;
}

void EnemyAnimation::SetTransition(float value) {
  if (!_alien || !_alien->AlienRenderer || !_alien->AlienRenderer->sharedMaterial()) return;
  _alien->AlienRenderer->sharedMaterial()->SetFloat(MATERIAL_TRANSITION_NAME, value);
}

// The attack face blends in over the on-time, then back over the off-time.
void EnemyAnimation::StartScaryFace() {
  // Fades from an earlier attack are stopped, or they would write the same material value
  // alongside the new ones.
  _scaryFaceOn.Kill();
  _scaryFaceOff.Kill();
  auto set = [this](float value) { SetTransition(value); };
  _scaryFaceOn = tween::To([] { return 0.0f; }, set, 1.0f, SCARYFACE_TRANSITION_ON_TIME, this);
  _scaryFaceOn.SetEase(tween::Ease::Linear);
  _scaryFaceOff = tween::To([] { return 1.0f; }, set, 0.0f, SCARYFACE_TRANSITION_OFF_TIME, this);
  // The delay starts the way back when the way in ends: up to 1 at 1.667 s, back to 0 at 2.667 s.
  _scaryFaceOff.SetEase(tween::Ease::Linear).SetDelay(SCARYFACE_TRANSITION_ON_TIME);
}

}  // namespace game
