/*
 * Strafes the alien along straight legs: first from where the visit starts to the left point, then
 * back and forth between the right and left points. ExecuteState runs the common checks, then the
 * visit timer, then one strafe step. A leg's position comes from _currentTime, which restarts at
 * zero on arrival, and each arrival also arms the blend ramp.
 */
#include "Scripts/Units/Alien/States/TierOneMoveState.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Units/Alien/Alien.h"
#include "engine/Log.h"

namespace game {

void TierOneMoveState::OnEnter() {
  engine::Log::Info("[State] Entering Move");
  ResetState();
  if (!_entityTransform) return;
  if (!_hasCalculated) {
    _originalPosition = _entityTransform->position();
    _originalRotation = _entityTransform->rotation();
    // The alien's forward turned a quarter about the vertical: its right, flat on the floor.
    const glm::vec3 forward = _originalRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // For an alien facing +z the quarter turn gives the offset (1, 0, 0), so right is one unit
    // along +x and left one unit along -x.
    const glm::vec3 offset = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)) * forward;
    _rightPosition = _originalPosition + offset;
    _leftPosition = _originalPosition - offset;
    _hasCalculated = true;
  }
  // Every visit walks on from where the alien stands, so that it never jumps back to its first place.
  _visitStart = _entityTransform->position();
}

engine::Ref<FSMBaseState> TierOneMoveState::ExecuteState() {
  if (auto next = CommonChecks(false)) return next;
  if (!_entityTransform) return {};
  // Without an attack state the strafe simply goes on past the move time.
  if (IsDoneMoving())
    if (auto attack = StateOf(FSMStateType::Attack)) return attack;
  StrafeStep();
  return {};
}

void TierOneMoveState::OnExit() {
  engine::Log::Info("[State] Exiting Move");
  ResetState();
}

// Each call adds FrameTime, so a second call in the same step would shorten the visit.
bool TierOneMoveState::IsDoneMoving() {
  _currentMoveDuration += FrameTime();
  return _currentMoveDuration >= _totalMoveDuration;
}

void TierOneMoveState::ResetState() {
  _currentMoveDuration = 0.0f;
  _currentTime = 0.0f;
  _doneInitMove = false;
  _moveToLeft = false;
  _doneMovingToPosition = false;
  _initDataDone = true;
  _switchSides = true;
}

void TierOneMoveState::StrafeStep() {
  _currentTime += FrameTime();
  if (!_doneInitMove) {
    if (MoveLeg(_visitStart, _leftPosition)) _doneInitMove = true;
  } else if (!_moveToLeft) {
    if (MoveLeg(_leftPosition, _rightPosition)) _moveToLeft = true;
  } else {
    if (MoveLeg(_rightPosition, _leftPosition)) _moveToLeft = false;
  }
  BlendStep();
}

bool TierOneMoveState::MoveLeg(const glm::vec3& start, const glm::vec3& end) {
  const float length = glm::distance(start, end);
  const float legTime = _moveSpeed > 0.0f ? length / _moveSpeed : 0.0f;
  // A leg of 2 units at speed 1 takes 2 s, so after 0.5 s t is 0.25. A zero speed or a zero length
  // gives t = 1, which puts the alien on the end at once.
  const float t = legTime > 0.0f ? std::clamp(_currentTime / legTime, 0.0f, 1.0f) : 1.0f;
  const glm::vec3 position = start + (end - start) * t;
  _entityTransform->SetPosition(position);
  _doneMovingToPosition = glm::distance(position, end) < _distanceForDone;
  if (!_doneMovingToPosition) return false;
  // Arrival can come slightly before t reaches 1; the snap puts the alien exactly where the next
  // leg starts.
  _entityTransform->SetPosition(end);
  _currentTime = 0.0f;
  _switchSides = true;
  return true;
}

void TierOneMoveState::BlendStep() {
  if (!_switchSides || !_entity) return;
  // The first call after an arrival only picks the new side and puts the blend at the opposite
  // end; later calls ramp it by 0.1 each. From -1 to 1 takes 20 calls, after which the ramp rests
  // until the next arrival.
  if (!_initDataDone) {
    _initDataDone = true;
    _xValueTarget = _moveToLeft ? -1.0f : 1.0f;
    _xValueCurr = -_xValueTarget;
    return;
  }
  if (_xValueCurr < _xValueTarget) _xValueCurr = std::min(_xValueCurr + 0.1f, _xValueTarget);
  else if (_xValueCurr > _xValueTarget) _xValueCurr = std::max(_xValueCurr - 0.1f, _xValueTarget);
  _entity->SetMoveBlendTree(_xValueCurr, 0.0f);
  if (std::abs(_xValueCurr - _xValueTarget) < 0.01f) {
    _initDataDone = false;
    _switchSides = false;
  }
}

}  // namespace game
