/*
 * Runs one action at a time: ExecuteState sets _processing, starts a turn or a move, and then does
 * no more than the common checks until the turn's callback or MoveDone clears the flag. The next
 * step faces the target again before anything else. Once the drawn number of moves is made and the
 * target is near enough, _finishedMoving sends the following step to Attack. OnExit compares
 * health with the last recorded value, and the next OnEnter draws its number of moves from the
 * result.
 */
#include "Scripts/Units/Alien/States/TierTwoMoveState.h"

#include <cmath>
#include <string>

#include "Scripts/Misc/Helper.h"
#include "Scripts/Units/Alien/Alien.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/Physics.h"
#include "tween/Tweens.h"

namespace game {

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

bool Free(const glm::vec3& origin, const glm::vec3& direction, float reach, physics::LayerMask layers) {
  return !physics::Physics::Raycast(engine::Ray{origin, direction}, reach, layers).has_value();
}

}  // namespace

void TierTwoMoveState::OnEnter() {
  if (!_entity) return;
  if (!_targetTransform && _entity->Target()) _targetTransform = &_entity->Target()->transform();
  // -1 marks a health not yet recorded; the first entry fills it in, and each exit updates it.
  if (_oldHealth == -1.0f) _oldHealth = _entity->CurrentHealth();
  const IntRange& range = _isPlayerActive ? _numberOfMovesPlayerActive : _numberOfMovesPlayerInactive;
  _timesToMove = Helper::GetRandomRange(range.min, range.max);
}

engine::Ref<FSMBaseState> TierTwoMoveState::ExecuteState() {
  if (auto next = CommonChecks(true)) return next;
  if (!_entity || !_entityTransform) return {};
  // This must stand before the _processing test, because the step that sets _finishedMoving leaves
  // _processing set.
  if (_finishedMoving) return StateOf(FSMStateType::Attack);
  if (_processing || !_targetTransform) return {};
  _processing = true;
  const auto [dir, angle] = Helper::DetermineRotationDirection(*_targetTransform, *_entityTransform, _rotationAngle);
  // Only whole steps are turned: 75 degrees off at 30 a step gives 2 steps and leaves 15. Less
  // than one step gives 0 and counts as facing the target, and a step angle of zero or less skips
  // turning.
  const int steps = _rotationAngle > 0.0f ? static_cast<int>(std::floor(std::abs(angle) / _rotationAngle)) : 0;
  if (steps > 0) {
    _rotationTween.Start(Self<engine::Component>(), _entity, dir, steps, _rotationAngle, _rotationAnimSpeed,
                         [this] { _processing = false; });
    return {};
  }
  const float distance = glm::distance(_entityTransform->position(), _targetTransform->position());
  // Both must hold, so the alien goes on past its drawn number of moves while the target is still
  // too far.
  if (FinishCondition() && distance < _maxDistanceFromTarget) {
    SetMoveAnimation(0.0f, 0.0f);
    _finishedMoving = true;
    return {};
  }
  MakeOneMove();
  return {};
}

// The order of the tests is the priority: forward while the target is at or beyond the maximum
// distance, then a draw for left, a draw for right, left if its end point is no farther from the
// target than the right one, and last right. With the target 9 units away and the way ahead free,
// the default limit of 7 makes it forward without a draw.
TierTwoMoveState::Probe TierTwoMoveState::ChooseMove() const {
  const glm::vec3 p = _entityTransform->position();
  const glm::vec3 r = _entityTransform->right();
  const glm::vec3 f = _entityTransform->forward();
  const glm::vec3 leftPoint = p - r * _horizontalMoveDistance;
  const glm::vec3 rightPoint = p + r * _horizontalMoveDistance;
  const glm::vec3 forwardPoint = p + f * _forwardMoveDistance;
  const glm::vec3 origin = _entity->VisualMid ? _entity->VisualMid->position() : p;
  // Each probe reaches as far as its own move goes.
  const bool canMoveForward = Free(origin, f, _forwardMoveDistance, _environmentLayer);
  const bool canMoveRight = Free(origin, r, _horizontalMoveDistance, _environmentLayer);
  const bool canMoveLeft = Free(origin, -r, _horizontalMoveDistance, _environmentLayer);
  engine::Log::Info(std::string("[Alien Move] canMoveForward ") + Flag(canMoveForward) + " canMoveRight " +
                    Flag(canMoveRight) + " canMoveLeft " + Flag(canMoveLeft));
  const glm::vec3 target = _targetTransform->position();
  if (canMoveForward && glm::distance(p, target) >= _maxDistanceFromTarget) {
    engine::Log::Info("[Alien Move] forward");
    return {MovementDir::Forward, forwardPoint};
  }
  if (canMoveLeft && Helper::GetRandomOdds(false, _alienMovesLeftPercent)) {
    engine::Log::Info("[Alien Move] left");
    return {MovementDir::Left, leftPoint};
  }
  if (canMoveRight && Helper::GetRandomOdds(false, _alienMovesRightPercent)) {
    engine::Log::Info("[Alien Move] right");
    return {MovementDir::Right, rightPoint};
  }
  if (canMoveLeft && glm::distance(leftPoint, target) <= glm::distance(rightPoint, target)) {
    engine::Log::Info("[Alien Move] left");
    return {MovementDir::Left, leftPoint};
  }
  if (canMoveRight) {
    engine::Log::Info("[Alien Move] right");
    return {MovementDir::Right, rightPoint};
  }
  return {MovementDir::None, p};
}

void TierTwoMoveState::MakeOneMove() {
  if (_moveTween.IsActive()) _moveTween.Kill();
  const Probe move = ChooseMove();
  float duration = 0.0f;
  switch (move.direction) {
    case MovementDir::Left:
      SetMoveAnimation(-1.0f, 0.0f);
      duration = _moveTimeSide;
      break;
    case MovementDir::Right:
      SetMoveAnimation(1.0f, 0.0f);
      duration = _moveTimeSide;
      break;
    case MovementDir::Forward:
      SetMoveAnimation(0.0f, 1.0f);
      duration = _moveTimeForward;
      break;
    case MovementDir::None:
      // No tween runs here to clear _processing later, so it is done now; otherwise ExecuteState
      // would keep waiting.
      MoveDone();
      return;
  }
  const engine::Ref<engine::Component> self = Self<engine::Component>();
  _moveTween = tween::Move(engine::Ref<engine::GameObject>(&_entity->gameObject()), move.point, duration);
  _moveTween.SetEase(tween::Ease::Linear).OnComplete([this, self] {
    // The tween may complete after this state is gone, so self is checked before any member is
    // touched.
    if (self) MoveDone();
  });
}

// A move counts once it is over, also a move that did not go anywhere.
void TierTwoMoveState::MoveDone() {
  SetMoveAnimation(0.0f, 0.0f);
  _processing = false;
  ++_moveCounter;
}

void TierTwoMoveState::OnExit() {
  if (_entity) {
    // Recorded at 100 and leaving at 80, the alien counts as hurt and the next visit draws from
    // the active range; leaving again at 80 makes the one after that inactive.
    _isPlayerActive = _entity->CurrentHealth() < _oldHealth;
    _oldHealth = _entity->CurrentHealth();
  }
  ResetState();
}

void TierTwoMoveState::ResetState() {
  // Both tweens are stopped before the counters are cleared, so that no late completion counts a
  // move in the next visit. StepTurn's Kill leaves the turning animation on, which is why it is
  // switched off below.
  _rotationTween.Kill();
  if (_moveTween.IsActive()) _moveTween.Kill();
  _moveCounter = 0;
  _currentTime = 0.0f;
  _processing = false;
  _finishedMoving = false;
  SetMoveAnimation(0.0f, 0.0f);
  SetRotateAnimation(RotationDir::None);
}

void TierTwoMoveState::SetMoveAnimation(float x, float y) {
  if (_entity) _entity->SetMoveBlendTree(x, y);
}

void TierTwoMoveState::SetRotateAnimation(RotationDir dir) {
  if (_entity) _entity->SetRotationAnimation(dir);
}

}  // namespace game
