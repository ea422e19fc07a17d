#pragma once
// The tier-two move: the alien turns in steps to face its target, then makes a drawn number of
// short moves (three after it was hurt since its last visit, one otherwise), each forward, left or
// right as three probe rays and the odds allow, and closes in until it is near enough; then it
// attacks.
#include <glm/glm.hpp>

#include "Scripts/Misc/IntRange.h"
#include "Scripts/Misc/RotationDir.h"
#include "Scripts/Units/Alien/States/MovementDir.h"
#include "Scripts/Units/Alien/States/StepTurn.h"
#include "Scripts/Units/StateMachine/FSMBaseState.h"
#include "physics/LayerMask.h"
#include "tween/Tween.h"

namespace game {

class TierTwoMoveState : public FSMBaseState {
 public:
  TierTwoMoveState() { StateType = FSMStateType::Move; }

  float _rotationAnimSpeed = 1.0f;  // seconds per turn step
  float _rotationAngle = 30.0f;     // degrees per step, also the facing tolerance
  float _moveTimeSide = 1.83f;
  float _moveTimeForward = 1.0f;
  float _horizontalMoveDistance = 2.0f;  // a side move, and the side probes' reach
  float _forwardMoveDistance = 2.0f;     // a forward move, and the forward probe's reach
  float _alienMovesRightPercent = 0.25f;
  float _alienMovesLeftPercent = 0.25f;
  float _maxDistanceFromTarget = 7.0f;
  IntRange _numberOfMovesPlayerActive{3, 4};    // upper end excluded
  IntRange _numberOfMovesPlayerInactive{1, 1};
  physics::LayerMask _environmentLayer = physics::kAllLayers;  // designer-set: what blocks a move

  void OnEnter() override;
  engine::Ref<FSMBaseState> ExecuteState() override;
  void OnExit() override;
  void SetMoveAnimation(float x, float y);
  void SetRotateAnimation(RotationDir dir);
  void ResetState();

 private:
  struct Probe {
    MovementDir direction;
    glm::vec3 point;
  };
  bool FinishCondition() const { return _moveCounter >= _timesToMove; }
  void MakeOneMove();
  Probe ChooseMove() const;
  void MoveDone();

  engine::Transform* _targetTransform = nullptr;
  int _moveCounter = 0;
  bool _processing = false;
  bool _finishedMoving = false;
  bool _isPlayerActive = true;
  float _oldHealth = -1.0f;
  int _timesToMove = 3;
  tween::Tween _moveTween;
  StepTurn _rotationTween;
};

}  // namespace game
