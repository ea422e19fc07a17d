/*
 * Keeps the alien on the spot, turning it towards its target in whole steps, until an attack is
 * allowed. Each frame goes through the common checks, the optional warning, the attack and last
 * the turn. A running warning or turn holds the attack back through _playingDummyAttack and
 * _processing.
 */
#include "Scripts/Units/Alien/States/IdleRotationState.h"

#include <cmath>

#include "Scripts/Misc/Helper.h"
#include "Scripts/Units/Alien/Alien.h"

namespace game {

namespace {
constexpr const char* kDummyAttackDone = "OnDummyAttackFBDone";
}

void IdleRotationState::OnEnter() {
  if (!_targetTransform && _entity && _entity->Target()) _targetTransform = &_entity->Target()->transform();
}

engine::Ref<FSMBaseState> IdleRotationState::ExecuteState() {
  if (auto next = CommonChecks(true)) return next;
  if (!_entity) return {};
  // One warning a visit: replaying it after each end would keep the alien from ever attacking.
  if (PlayDummyAttack && !_playedDummyAttack && !_playingDummyAttack) {
    _playedDummyAttack = true;
    _playingDummyAttack = true;
    const double duration = _dummyBeforeAttackFB ? _dummyBeforeAttackFB->Duration() : 0.0;
    if (_dummyBeforeAttackFB) _dummyBeforeAttackFB->Play();
    Invoke(kDummyAttackDone, duration + DummyAttackDelay, [this] { OnDummyAttackFBDone(); });
  }
  if (IsDoneWaiting() && IsAbleToAttack && !_playingDummyAttack && !_processing)
    if (auto attack = StateOf(FSMStateType::Attack)) return attack;
  if (!_processing && _targetTransform && _entityTransform && _rotationAngle > 0.0f) {
    const auto [dir, angle] = Helper::DetermineRotationDirection(*_targetTransform, *_entityTransform, _rotationAngle);
    // Only full steps are turned: 100 degrees off with a step of 45 gives 2, and anything under
    // one step gives 0 and no turn.
    const int steps = static_cast<int>(std::floor(std::abs(angle) / _rotationAngle));
    if (steps > 0) {
      // Set before Start, so that the tween's end callback is what clears it last.
      _processing = true;
      _rotationTween.Start(Self<engine::Component>(), _entity, dir, steps, _rotationAngle, _rotationAnimSpeed,
                           [this] { _processing = false; });
    }
  }
  return {};
}

void IdleRotationState::OnExit() {
  _currentTime = 0.0f;
  ResetState();
}

// Clears what a visit left running. The flag is cleared by hand because a killed turn may not
// report its end, and the pending call is cancelled so that it cannot fire during a later visit.
void IdleRotationState::ResetState() {
  if (_rotationTween.IsTurning()) {
    _rotationTween.Kill();
    SetRotateAnimation(RotationDir::None);
  }
  CancelInvoke(kDummyAttackDone);
  _processing = false;
  _playingDummyAttack = false;
  _playedDummyAttack = false;
  _currentTime = 0.0f;
}

void IdleRotationState::SetRotateAnimation(RotationDir dir) {
  if (_entity) _entity->SetRotationAnimation(dir);
}

}  // namespace game
