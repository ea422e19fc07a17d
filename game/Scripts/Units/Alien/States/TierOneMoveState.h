#pragma once
// The tier-one move: the alien strafes between two points one unit either side of where it first
// stood, for a fixed time a visit, its sideways blend ramping across on every arrival. Stuns are
// left to the attack that follows.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/Units/StateMachine/FSMBaseState.h"

namespace game {

class TierOneMoveState : public FSMBaseState {
 public:
  TierOneMoveState() { StateType = FSMStateType::Move; }

  float _moveSpeed = 1.0f;  // units per second
  float _distanceForDone = 0.005f;
  float _totalMoveDuration = 4.0f;

  void OnEnter() override;
  engine::Ref<FSMBaseState> ExecuteState() override;
  void OnExit() override;
  bool IsDoneMoving();
  void ResetState();

 private:
  void StrafeStep();
  // One step of the leg from start to end; true on arrival.
  bool MoveLeg(const glm::vec3& start, const glm::vec3& end);
  void BlendStep();

  float _currentMoveDuration = 0.0f;
  bool _doneInitMove = false;
  bool _moveToLeft = false;
  bool _doneMovingToPosition = false;
  bool _initDataDone = true;
  bool _switchSides = true;
  float _xValueCurr = 0.0f;
  float _xValueTarget = -1.0f;
  glm::vec3 _originalPosition{0.0f};
  glm::quat _originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _visitStart{0.0f};  // where this visit's first leg starts
  glm::vec3 _leftPosition{0.0f};
  glm::vec3 _rightPosition{0.0f};
  bool _hasCalculated = false;
};

}  // namespace game
