#pragma once
// The alien turns in fixed steps to face its target and, when asked, first plays a dummy attack
// warning (once a visit); then, after WaitTime and with no turn running, it attacks.
#include <memory>

#include "Scripts/Misc/RotationDir.h"
#include "Scripts/Units/Alien/States/StepTurn.h"
#include "Scripts/Units/StateMachine/FSMBaseState.h"
#include "audio/FeedbackPlayer.h"

namespace game {

class IdleRotationState : public FSMBaseState {
 public:
  IdleRotationState() { StateType = FSMStateType::Idle; }

  float WaitTime = 1.0f;
  float DummyAttackDelay = 1.5f;
  bool IsAbleToAttack = true;
  bool PlayDummyAttack = false;
  float _rotationAnimSpeed = 1.0f;  // seconds per turn step
  float _rotationAngle = 30.0f;     // degrees per step, also the facing tolerance
  std::shared_ptr<audio::FeedbackPlayer> _dummyBeforeAttackFB;  // designer-set

  void OnEnter() override;
  engine::Ref<FSMBaseState> ExecuteState() override;
  void OnExit() override;
  bool IsDoneWaiting() { return Advance(WaitTime); }
  void ResetState();
  void SetRotateAnimation(RotationDir dir);

 private:
  void OnDummyAttackFBDone() { _playingDummyAttack = false; }

  engine::Transform* _targetTransform = nullptr;
  bool _processing = false;
  bool _playingDummyAttack = false;
  bool _playedDummyAttack = false;  // this visit's warning has started
  StepTurn _rotationTween;
};

}  // namespace game
