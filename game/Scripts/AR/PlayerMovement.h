#pragma once
// The player's look and steps in the virtual room (no AR): the camera turns with the phone's
// gyroscope, or by dragging a finger where the phone has none, and a tilt of the phone moves the
// player a short way, stopping in front of walls and the alien.
#include <deque>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "physics/LayerMask.h"

namespace game {

class PlayerEntity;

class PlayerMovement : public engine::Component {
 public:
  enum class MovementTypes { KeyBoard = 0, Accel = 1 };
  enum class LookTypes { Holding = 0, Gyro = 1 };

  // Designer-set.
  float _mouseRotationSpeed = 8.0f;
  float _moveSpeed = 7.0f;
  float _moveDuration = 0.8f;
  float _lineThickness = 0.5f;
  float _environmentBlockDist = 1.0f;
  physics::LayerMask _environmentLayer = 0;
  float _alienBlockDist = 1.0f;
  physics::LayerMask _alienLayer = 0;
  int _rotationQueueHistoryLength = 15;

  MovementTypes MovementType() const { return _movementType; }
  LookTypes LookType() const { return _lookType; }
  bool GyroInitialised() const { return _gyroInitialised; }
  bool IsMoving() const { return _moveRoutine.IsRunning(); }
  const glm::vec3& Direction() const { return _dir; }

  void ChangeMovementType(MovementTypes movement, LookTypes look);
  void GyroCameraMovement();

  engine::Event<MovementTypes, LookTypes> OnMovementTypeChanged;
  engine::Event<> OnGyroNotSupported;

  // The mean rotation of the attitudes: each turned into the first one's hemisphere, summed and
  // normalised.
  static glm::quat AverageRotation(const std::deque<glm::quat>& rotations);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine InitGyro();
  engine::Routine Move(glm::vec2 tilt);
  void StartGyro(const char* logLine);
  void ApplyGyroRotation();
  void DragLook();
  void Step();
  bool Blocked(const glm::vec3& direction, float distance, physics::LayerMask layer) const;
  void OnHold(bool holding);
  void OnUIPressed(bool overUI);
  void OnPhoneTilt(glm::vec2 tilt);
  void MarkFightSceneReady();

  MovementTypes _movementType = MovementTypes::Accel;
  LookTypes _lookType = LookTypes::Gyro;
  bool _gyroSupported = false;
  bool _gyroInitialised = false;
  bool _gyroStarting = false;
  engine::Ref<engine::GameObject> _rawGyroRotation;
  bool _isHolding = false;
  bool _isOverUI = false;
  float _xRotation = 0.0f;
  float _yRotation = 0.0f;
  glm::vec3 _dir{0.0f};
  engine::RoutineHandle _moveRoutine;
  engine::Ref<PlayerEntity> _playerEntity;
  std::deque<glm::quat> _rotationQueue;
  bool _listening = false;
};

}  // namespace game
