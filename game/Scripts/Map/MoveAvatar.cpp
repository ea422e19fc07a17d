/*
 * Drives the avatar's figure with one coroutine that either walks to a location or plays a timed
 * walk on the spot. Map events and step events set the priority first and then call Move, which
 * stores the target and starts the routine if none runs. A running routine reads the stored target
 * each frame, so a newer fix redirects it without a restart. The priority falls back to None when
 * the routine ends, and only then do steps count again after a fix.
 */
#include "Scripts/Map/MoveAvatar.h"

#include <utility>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/Core/Events/DataEvents.h"

namespace game {

namespace {

constexpr float kStepWalkSeconds = 1.0f;

}  // namespace

void MoveAvatar::Start() {
  if (!_goMap) return;
  _mapNews += _goMap->OnOriginSet.Subscribe(this, &MoveAvatar::OnOriginSet);
  _mapNews += _goMap->OnLocationChanged.Subscribe(this, &MoveAvatar::OnLocationChanged);
  // Terrain height matters only with elevation on, so tile loads are not followed otherwise.
  if (_goMap->useElevation) _mapNews += _goMap->OnTileLoad.Subscribe(this, &MoveAvatar::OnTileLoad);
  // The map may have had its first fix before this start.
  if (_goMap->HasOrigin() && _avatarFigure && _goMap->locationManager)
    _avatarFigure->transform().SetPosition(WorldPoint(_goMap->locationManager->currentLocation()));
}

void MoveAvatar::OnEnable() {
  ListenWhileEnabled(DataEvents::OnFitnessDataChanged().Subscribe(this, &MoveAvatar::OnStepsChanged));
  // The flag is cleared before the call, because Move may set it again.
  if (std::exchange(_moveWaiting, false)) Move(_nextPosition);
}

glm::vec3 MoveAvatar::WorldPoint(const maptiles::Coordinates& coordinates) const {
  return glm::vec3(_goMap->LiftToTerrain(_goMap->ToWorld(coordinates)));
}

void MoveAvatar::OnOriginSet(const maptiles::Coordinates& coordinates) {
  if (_avatarFigure) _avatarFigure->transform().SetPosition(WorldPoint(coordinates));
}

void MoveAvatar::OnTileLoad(maptiles::MapTile& tile) {
  if (!_avatarFigure || !_goMap->locationManager) return;
  const auto world = _goMap->ToWorld(_goMap->locationManager->currentLocation());
  // Once the tile under the current location is loaded, the figure is put on its terrain; other
  // tiles change nothing.
  if (tile.Contains(world)) _avatarFigure->transform().SetPosition(glm::vec3(_goMap->LiftToTerrain(world)));
}

void MoveAvatar::OnLocationChanged(const maptiles::Coordinates& coordinates) {
  const MovementPriority previous = _currentPriority;
  _currentPriority = MovementPriority::GPS;
  const glm::vec3 target = WorldPoint(coordinates);
  // MoveRoutine chooses its branch once, at its start. A step walk therefore has to be stopped
  // here, or the new fix would only change a target that this branch never reads.
  if (previous == MovementPriority::Fitness && _moveRoutine.IsRunning()) {
    StopCoroutine(_moveRoutine);
    _moveRoutine = {};
    animationState = AvatarAnimationState::Idle;
    OnAnimationStateChanged.Invoke(AvatarAnimationState::Idle);
  }
  Move(target);
}

void MoveAvatar::OnStepsChanged(const FitnessData&) {
  if (_currentPriority == MovementPriority::GPS) return;
  // A further report during a step walk refills the second, so steady steps give one unbroken
  // walk.
  _moveTimeRemaining = kStepWalkSeconds;
  _currentPriority = MovementPriority::Fitness;
  // The target is the figure's own position, so a step walk leaves it where it stands.
  if (_avatarFigure) Move(_avatarFigure->transform().position());
}

void MoveAvatar::Move(const glm::vec3& nextPosition) {
  _nextPosition = nextPosition;
  // Hidden (the map during a fight): the avatar walks there once it is shown again.
  if (!isActiveAndEnabled()) {
    _moveWaiting = true;
    return;
  }
  if (!_moveRoutine.IsRunning()) _moveRoutine = StartCoroutine(MoveRoutine());
}

void MoveAvatar::SetAnimationState(AvatarAnimationState state) {
  if (animationState == state) return;
  animationState = state;
  OnAnimationStateChanged.Invoke(state);
}

engine::Routine MoveAvatar::MoveRoutine() {
  if (_currentPriority == MovementPriority::GPS) {
    while (_avatarFigure) {
      auto& figure = _avatarFigure->transform();
      const glm::vec3 p = figure.position();
      const glm::vec3 way = _nextPosition - p;
      if (glm::length(way) <= _atTargetDist) break;
      const float dt = static_cast<float>(engine::Time::deltaTime());
      // The step is a share of the remaining way, so the figure slows as it nears the target: at
      // speed 2 and a frame of 0.02 s it covers 4%, or 0.4 of 10 units. The clamp makes a very
      // long frame land on the target instead of passing it.
      figure.SetPosition(p + way * std::clamp(_walkSpeed * dt, 0.0f, 1.0f));
      const glm::vec3 flat{way.x, 0.0f, way.z};
      // Without a horizontal part there is no direction to face, and normalizing a zero vector
      // would give an invalid rotation.
      if (glm::length(flat) > 1e-4f) {
        const glm::quat turnTarget = glm::quatLookAt(glm::normalize(-flat), glm::vec3(0, 1, 0));
        figure.SetRotation(glm::slerp(figure.rotation(), turnTarget, std::clamp(_rotateSpeed * dt, 0.0f, 1.0f)));
      }
      SetAnimationState(AvatarAnimationState::Walk);
      co_await engine::NextFrame{};
    }
  } else if (_currentPriority == MovementPriority::Fitness) {
    SetAnimationState(AvatarAnimationState::Walk);
    while (_moveTimeRemaining > 0.0f) {
      co_await engine::NextFrame{};
      _moveTimeRemaining -= static_cast<float>(engine::Time::deltaTime());
    }
  }
  // Idle is announced even if the avatar never left it, as when a fix lies within reach of the
  // figure already.
  animationState = AvatarAnimationState::Idle;
  _currentPriority = MovementPriority::None;
  OnAnimationStateChanged.Invoke(AvatarAnimationState::Idle);
  _moveRoutine = {};
}

}  // namespace game
