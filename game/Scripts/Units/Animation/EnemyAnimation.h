#pragma once
// The bridge between the alien and its animator: the alien's events become the animator's
// triggers, floats and bools (content/Animations/Alien), and the clips call back at their frames:
// the shot, a footstep, the start of the fall after a break-free, its end and the end of a stun.
// An attack whose clip ends (or is cut off) without its shot event fires at the clip's end, and
// an attack without a clip fires at once, so that every attack ends.
#include <functional>
#include <string>

#include "Scripts/Misc/RotationDir.h"
#include "anim/Animator.h"
#include "anim/ClipEventReceiver.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "tween/Tween.h"

namespace game {

class Alien;

class EnemyAnimation : public engine::Component, public anim::ClipEventReceiver {
 public:
  static constexpr const char* KILLED = "Killed";
  static constexpr const char* CAUGHT = "Webbed";
  static constexpr const char* STUNNED = "Stunned";
  static constexpr const char* UNSTUNNED = "NotStunned";
  static constexpr const char* BREAK_WEB = "BreakWeb";
  static constexpr const char* ATTACK_ONE = "AttackOne";
  static constexpr const char* ATTACK_TWO = "AttackTwo";
  static constexpr const char* ATTACK_THREE = "AttackThree";
  static constexpr const char* MOVEMENT_X = "XMovementBlend";
  static constexpr const char* MOVEMENT_Y = "YMovementBlend";
  static constexpr const char* ROTATE_LEFT = "IsRotatingLeft";
  static constexpr const char* ROTATE_RIGHT = "IsRotatingRight";
  static constexpr const char* MATERIAL_TRANSITION_NAME = "_Transition";
  static constexpr float SCARYFACE_TRANSITION_ON_TIME = 1.667f;
  static constexpr float SCARYFACE_TRANSITION_OFF_TIME = 1.0f;
  static constexpr const char* DEATH_STATE = "Death";

  EnemyAnimation();

  // Designer-set; without an animator the one on this object is used.
  engine::Ref<anim::Animator> _animator;
  engine::Ref<Alien> _alien;

  std::function<void()> ShootcallBack;  // the current attack's fire, until its shot frame
  engine::Event<> OnBreakWebStartFall;

  bool HasDeathAnimationFinished();

  // Clip events.
  void ShootTrigger();
  void TriggerFootStep();
  void OnBreakWebStartFalling() { OnBreakWebStartFall.Invoke(); }
  void OnBreakWebFinished();
  void TriggerStunFinished();

 protected:
  void OnEnable() override;
  // After the animators' step: an attack clip that ended without its shot fires now.
  void LateUpdate() override;

 private:
  anim::Animator* Anim();
  void SetTrigger(const char* name);
  void SetTransition(float value);
  void StartScaryFace();

  void PlayDeathAnimation() { SetTrigger(KILLED); }
  void PlayFire(int index, std::function<void()> fire);
  void PlayCatchAnimation() { SetTrigger(CAUGHT); }
  void PlayBreakAnimation(std::function<void()> onFinished);
  void PlayStunnedAnimation() { SetTrigger(STUNNED); }
  void FinishStunAnimation() { SetTrigger(UNSTUNNED); }
  void SetMovementValues(float x, float y);
  void SetTurningValues(RotationDir dir);

  std::function<void()> _onBreakWebFinishedCallback;
  std::string _pendingAttackTrigger;  // the trigger of the attack whose shot is pending
  std::string _attackStateName;       // the state it started; empty until the trigger is used
  tween::Tween _scaryFaceOn;
  tween::Tween _scaryFaceOff;
};

}  // namespace game
