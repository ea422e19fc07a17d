#pragma once
// The avatar on the map: moves its figure to each new fix the map reports and, between fixes, walks
// on the spot for a second whenever the step counter reports progress. A fix outranks steps.
#include <glm/glm.hpp>

#include "engine/All.h"
#include "maptiles/Map.h"

namespace game {

struct FitnessData;

enum class AvatarAnimationState { Idle = 0, Walk = 1 };

class MoveAvatar : public engine::Component {
 public:
  enum class MovementPriority { None = 0, GPS = 1, Fitness = 2 };

  // Designer-set.
  engine::Ref<maptiles::Map> _goMap;
  engine::Ref<engine::GameObject> _avatarFigure;
  float _atTargetDist = 0.1f;
  float _walkSpeed = 2.0f;     // fraction of the remaining way covered per second
  float _rotateSpeed = 5.0f;   // turning rate per second

  AvatarAnimationState animationState = AvatarAnimationState::Idle;
  engine::Event<AvatarAnimationState> OnAnimationStateChanged;

  MovementPriority CurrentPriority() const { return _currentPriority; }
  bool IsMoving() const { return _moveRoutine.IsRunning(); }
  void Move(const glm::vec3& nextPosition);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void OnStepsChanged(const FitnessData& fitnessData);
  void OnLocationChanged(const maptiles::Coordinates& coordinates);
  void OnOriginSet(const maptiles::Coordinates& coordinates);
  void OnTileLoad(maptiles::MapTile& tile);
  engine::Routine MoveRoutine();
  void SetAnimationState(AvatarAnimationState state);
  glm::vec3 WorldPoint(const maptiles::Coordinates& coordinates) const;

  MovementPriority _currentPriority = MovementPriority::None;
  engine::RoutineHandle _moveRoutine;
  glm::vec3 _nextPosition{0.0f};
  bool _moveWaiting = false;  // a move came while the avatar was hidden
  float _moveTimeRemaining = 0.0f;
  engine::Connections _mapNews;  // the map's origin, location and tiles, from the start on
};

}  // namespace game
