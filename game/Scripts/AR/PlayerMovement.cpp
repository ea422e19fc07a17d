/*
 * Turns the player by gyroscope or drag on the fixed step, and moves it by short coroutines that
 * phone tilts start. Start picks the look: without a gyroscope the scene is marked ready at once,
 * otherwise only after the gyroscope has had a second to settle. Gyroscope readings pass through a
 * short queue whose average is converted on a helper object and then copied to the player. Input
 * events only set flags or start a move; the flags are read on the next fixed step.
 */
#include "Scripts/AR/PlayerMovement.h"

#include <typeinfo>

#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "device/Sensors.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "physics/Physics.h"

namespace game {

namespace {
constexpr float MIN_LENGTH = 0.00001f;

// The horizontal direction of v at unit length, or zero when v is almost vertical, where dividing
// by the length would give a meaningless direction.
glm::vec3 Flat(const glm::vec3& v) {
  const glm::vec3 flat(v.x, 0.0f, v.z);
  const float length = glm::length(flat);
  return length <= MIN_LENGTH ? glm::vec3(0.0f) : flat / length;
}
}  // namespace

glm::quat PlayerMovement::AverageRotation(const std::deque<glm::quat>& rotations) {
  if (rotations.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  glm::vec4 sum(0.0f);
  const glm::quat& first = rotations.front();
  for (const auto& q : rotations) {
    // q and -q are the same rotation, yet they would cancel in a sum. With a first w of 1 and a
    // second of -1, the dot product is -1, the second is flipped and the sum is 2, which
    // normalises back to 1.
    const float sign = glm::dot(first, q) < 0.0f ? -1.0f : 1.0f;
    sum += sign * glm::vec4(q.x, q.y, q.z, q.w);
  }
  if (glm::length(sum) <= MIN_LENGTH) return first;
  sum = glm::normalize(sum);
  // The quaternion constructor takes w first, while the vector holds it last.
  return glm::quat(sum.w, sum.x, sum.y, sum.z);
}

void PlayerMovement::Awake() { _playerEntity = GetComponent<PlayerEntity>(); }

void PlayerMovement::OnEnable() {
  if (_listening) return;
  auto* input = PlayerInputManager::Instance();
  if (!input) return;
  ListenWhileEnabled(input->OnHold.Subscribe(this, &PlayerMovement::OnHold));
  ListenWhileEnabled(input->OnUIPressed.Subscribe(this, &PlayerMovement::OnUIPressed));
  ListenWhileEnabled(input->OnPhoneTiltEvent.Subscribe(this, &PlayerMovement::OnPhoneTilt));
  _listening = true;
}

void PlayerMovement::OnDisable() {
  if (!_listening || !PlayerInputManager::Exist()) return;
  _listening = false;
}

void PlayerMovement::Start() {
  engine::Log::Info("[gyro] start method");
  // Must be known before ChangeMovementType runs, which starts the gyroscope only when this is
  // set.
  _gyroSupported = device::Sensors::gyroSupported();
  if (!_gyroSupported) {
    engine::Log::Error("[Gyro] not supported on this device.");
    OnGyroNotSupported.Invoke();
    _dir = glm::vec3(0.0f);
    // Without a gyroscope the player looks around by dragging, and the scene is ready at once.
    ChangeMovementType(MovementTypes::Accel, LookTypes::Holding);
    MarkFightSceneReady();
    return;
  }
  ChangeMovementType(MovementTypes::Accel, LookTypes::Gyro);
  _dir = glm::vec3(0.0f);
}

// KeyBoard is replaced by Accel, so listeners are told the type in effect and not the one asked
// for. Choosing Gyro again once it is initialised does not start it a second time.
void PlayerMovement::ChangeMovementType(MovementTypes movement, LookTypes look) {
  _movementType = movement == MovementTypes::KeyBoard ? MovementTypes::Accel : movement;
  _lookType = look;
  if (_gyroSupported && look == LookTypes::Gyro && !_gyroInitialised) StartGyro("[gyro] going to init Gyro");
  OnMovementTypeChanged.Invoke(_movementType, _lookType);
}

void PlayerMovement::StartGyro(const char* logLine) {
  // _gyroInitialised stays false during the one-second wait, so this flag is what keeps another
  // call in that time from creating a second helper object and coroutine.
  if (_gyroStarting) return;
  _gyroStarting = true;
  device::Sensors::SetGyroEnabled(true);
  engine::Application::SetTargetFrameRate(60);
  engine::Log::Info(logLine);
  StartCoroutine(InitGyro());
}

engine::Routine PlayerMovement::InitGyro() {
  engine::Log::Info("[Gyro] Initting Gyro");
  _rawGyroRotation = engine::GameObject::Create("GyroRaw");
  _rawGyroRotation->transform().SetPosition(transform().position());
  _rawGyroRotation->transform().SetRotation(transform().rotation());
  // Gives the view a first reading before the wait; GyroCameraMovement adds no more until
  // _gyroInitialised is set.
  ApplyGyroRotation();
  co_await engine::WaitForSeconds{1.0};
  _gyroInitialised = true;
  MarkFightSceneReady();
}

void PlayerMovement::MarkFightSceneReady() { LoadSceneManager::Instance()->FightSceneReady = true; }

void PlayerMovement::FixedUpdate() {
  if (_lookType == LookTypes::Gyro) GyroCameraMovement();
  else DragLook();
}

void PlayerMovement::GyroCameraMovement() {
  if (_gyroSupported && _gyroInitialised) ApplyGyroRotation();
}

// Room is made before the new reading is added, so the queue never exceeds its length: at 15
// entries one is dropped and one added. A length of 0 or less counts as 1; otherwise the loop
// would go on popping from an empty queue.
void PlayerMovement::ApplyGyroRotation() {
  if (!_rawGyroRotation) return;
  while (static_cast<int>(_rotationQueue.size()) >= std::max(1, _rotationQueueHistoryLength)) _rotationQueue.pop_front();
  const glm::quat attitude = device::Sensors::gyroAttitude();
  _rotationQueue.push_back(attitude);
  auto& raw = _rawGyroRotation->transform();
  // The helper takes the averaged attitude and both frame turns, so the player's own transform
  // receives only the finished rotation.
  raw.SetRotation(AverageRotation(_rotationQueue));
  if (engine::Log::Heard(engine::LogLevel::Debug)) {
    const glm::vec3 euler = engine::Transform::ToEuler(attitude);
    engine::Log::Debug("[Gyro] Input.gyro.attitude.eulerAngles (" + std::to_string(euler.x) + ", " +
                       std::to_string(euler.y) + ", " + std::to_string(euler.z) + ")");
  }
  // The device's frame to the scene's: half a turn about its own z, then a quarter about the world's x.
  raw.SetRotation(raw.rotation() * glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
  raw.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) * raw.rotation());
  transform().SetRotation(raw.rotation());
}

void PlayerMovement::DragLook() {
  if (!_isHolding || _isOverUI || !PlayerInputManager::Exist()) return;
  const glm::vec2 d = PlayerInputManager::Instance()->CursorDelta();
  const float s = _mouseRotationSpeed * static_cast<float>(engine::Time::fixedDeltaTime());
  _yRotation += d.x * s;
  // Pitch stops at straight up and straight down, while yaw runs on freely. At speed 8 and a fixed
  // step of 0.02 s, s is 0.16, so a drag of (10, 5) adds 1.6 degrees of yaw and takes 0.8 from the
  // pitch.
  _xRotation = std::clamp(_xRotation - d.y * s, -90.0f, 90.0f);
  transform().SetRotation(engine::Transform::FromEuler({_xRotation, _yRotation, 0.0f}));
}

// A throwable gun aims while the finger is held, so the hold is not a look then.
void PlayerMovement::OnHold(bool holding) {
  // The exact runtime type is compared, so a class derived from ThrowableGun would not match.
  // Without a player or an active gun the hold counts as a look.
  const auto gun = _playerEntity ? _playerEntity->ActiveGun() : engine::Ref<BaseWeapon>{};
  const BaseWeapon* active = gun.Get();
  if (active && typeid(*active) == typeid(ThrowableGun)) {
    engine::Log::Info("[Player Movement] holding gun that requires holding _playerEntity.ActiveGun.GetType()");
    return;
  }
  _isHolding = holding;
}
void PlayerMovement::OnUIPressed(bool overUI) { _isOverUI = overUI; }

void PlayerMovement::OnPhoneTilt(glm::vec2 tilt) {
  // A tilt during a running move is dropped, not queued.
  if (_moveRoutine.IsRunning()) return;
  _moveRoutine = StartCoroutine(Move(tilt));
}

engine::Routine PlayerMovement::Move(glm::vec2 tilt) {
  _dir = glm::vec3(tilt.x, 0.0f, tilt.y);
  float t = 0.0f;
  while (t < _moveDuration) {
    // Time is added before the step, so the last frame may run past the duration: with 0.8 s and
    // frames of 0.3 s, three steps cover 0.9 s.
    t += static_cast<float>(engine::Time::deltaTime());
    Step();
    co_await engine::NextFrame{};
  }
  _dir = glm::vec3(0.0f);
}

void PlayerMovement::Step() {
  const glm::vec3 forward = Flat(transform().forward());
  const glm::vec3 right = Flat(transform().right());
  const glm::vec3 step = forward * _dir.z + right * _dir.x;
  if (glm::length(step) <= MIN_LENGTH) return;
  // Only the casts use the unit direction. The movement keeps the length of step, so a stronger
  // tilt moves the player faster.
  const glm::vec3 direction = glm::normalize(step);
  if (Blocked(direction, _environmentBlockDist, _environmentLayer)) return;
  if (Blocked(direction, _alienBlockDist, _alienLayer)) return;
  transform().Translate(step * _moveSpeed * static_cast<float>(engine::Time::deltaTime()));
}

bool PlayerMovement::Blocked(const glm::vec3& direction, float distance, physics::LayerMask layer) const {
  const glm::vec3 half(_lineThickness * 0.5f);
  return physics::Physics::BoxCast(transform().position(), half, direction, transform().rotation(), distance, layer)
      .has_value();
}

}  // namespace game
