/*
 * Turns and zooms an orbit camera, either automatically or by touch. While AutoMovement is set,
 * Update lets AutomaticTurn ease the x axis towards _targetXAxisValue and then follow the gyro
 * where there is one; otherwise it passes the player's drag to the rig. Touches clear
 * AutoMovement; loading the map, RotateTowardsTarget and the timer in Update set it.
 * _usingDeviceAccelerometer decides whether compass headings may move the target.
 */
#include "Scripts/Map/CameraMovement.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "device/Sensors.h"
#include "engine/Mathf.h"
#include "input/Touch.h"

namespace game {

void CameraMovement::Awake() {
  _camera = GetComponent<engine::OrbitCameraRig>();
  _loadedToMap = GameplayEvents::OnLoadedToMap().Subscribe(this, &CameraMovement::OnLoadedToMap);
  _inEditor = false;
}

void CameraMovement::Start() {
  _isGyroSupported = device::Sensors::gyroSupported();
  if (_isGyroSupported) device::Sensors::SetGyroEnabled(true);
  if (!_inEditor) device::Sensors::SetCompassEnabled(true);
  ApplyCameraZoomSettings(DefaultCameraSettings.VerticalFov, DefaultCameraSettings.YAxisValue,
                          DefaultCameraSettings.XAxisValue);
  // Puts the field of view 40% of the way from ZoomedInLimit to ZoomedOutLimit, replacing the
  // VerticalFov just applied; the two axis values stay.
  _zoomFactor = 0.4f;
  UpdateCameraZoom();
}

void CameraMovement::OnEnable() {
  // With no input manager at this moment, no touch handler is attached until the component is next
  // enabled.
  if (!PlayerInputManager::Exist()) return;
  auto* input = PlayerInputManager::Instance();
  ListenWhileEnabled(input->OnPointerDown.Subscribe(this, &CameraMovement::OnPointerDown));
  ListenWhileEnabled(input->OnPointerUp.Subscribe(this, &CameraMovement::OnPointerUp));
  ListenWhileEnabled(input->OnGesture.Subscribe(this, &CameraMovement::OnGesture));
}

void CameraMovement::StartAutomovement(bool usingAccelerometer) {
  _usingDeviceAccelerometer = usingAccelerometer;
  // Makes AutomaticTurn ease to the target first, even on a device with a gyro.
  _goingToFirstTarget = true;
  AutoMovement = true;
}

void CameraMovement::ApplyCameraZoomSettings(float fov, float yAxisValue, float xAxisValue) {
  if (!_camera) return;
  _camera->verticalFov = fov;
  _camera->yAxisValue = yAxisValue;
  _camera->xAxisValue = xAxisValue;
}

void CameraMovement::UpdateCameraZoom() {
  if (!_camera) return;
  _camera->verticalFov =
      ZoomedInLimit.VerticalFov + (ZoomedOutLimit.VerticalFov - ZoomedInLimit.VerticalFov) * std::clamp(_zoomFactor, 0.0f, 1.0f);
}

void CameraMovement::OnPointerDown() {
  _goingToFirstTarget = false;
  AutoMovement = false;
  _playerIsHolding = true;
}

void CameraMovement::OnPointerUp() {
  _timeWithoutAutomovement = 0.0f;
  _playerIsHolding = false;
  // The last heading AverageCompass stored replaces any earlier target, such as a point given to
  // RotateTowardsTarget.
  _targetXAxisValue = _deviceOrientation;
}

void CameraMovement::OnGesture(const std::vector<input::Finger>& fingers) {
  _goingToFirstTarget = false;
  AutoMovement = false;
  _playerIsHolding = false;
  const float scale = input::Touch::GetPinchScale(fingers);
  // A scale that is not a finite number above 0 says nothing about the fingers: it is ignored.
  if (!std::isfinite(scale) || scale <= 0.0f) return;
  // Spreading the fingers zooms in: a scale of 2 takes a factor of 0.4 to 0.2, nearer
  // ZoomedInLimit.
  _zoomFactor = std::clamp(_zoomFactor / scale, 0.1f, 1.0f);
  UpdateCameraZoom();
}

void CameraMovement::OnLoadedToMap() {
  _goingToFirstTarget = true;
  AutoMovement = true;
  _usingDeviceAccelerometer = false;
}

// The shortest signed turn, above -180 and up to 180: from 350 to 10 gives -340, then 20; from 10
// to 350 gives 340, then -20.
float CameraMovement::AngleDifference(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d > 180.0f ? d - 360.0f : d;
}

CameraMovement::Heading::Heading(float degrees)
    : sin(std::sin(glm::radians(static_cast<double>(degrees)))),
      cos(std::cos(glm::radians(static_cast<double>(degrees)))) {}

// Adds the headings up as unit vectors and takes the direction of the sum, so 350 and 20 average
// to 5 where a plain mean gives 185.
float CameraMovement::CircularMean(const std::deque<Heading>& headings) {
  double s = 0.0, c = 0.0;
  for (const Heading& h : headings) {
    s += h.sin;
    c += h.cos;
  }
  double mean = glm::degrees(std::atan2(s, c));
  if (mean < 0.0) mean += 360.0;
  return static_cast<float>(mean);
}

void CameraMovement::AverageCompass() {
  const float heading = _inEditor ? _editorHeaderValue : static_cast<float>(device::Sensors::trueHeading());
  _deviceOrientation = heading;
  if (static_cast<int>(_lastPlayerDirections.size()) >= _numberOfDirectionsInArray) _lastPlayerDirections.pop_front();
  _lastPlayerDirections.push_back(heading);
  // The first reading has nothing to be averaged with and becomes the target directly.
  if (_lastPlayerDirections.size() == 1) {
    _targetXAxisValue = heading;
    return;
  }
  // Headings wrap at north: their mean is taken on the circle.
  const float average = CircularMean(_lastPlayerDirections);
  // The average acts as a filter for sensor jitter: it decides whether the target moves, but the
  // target then takes the latest heading.
  if (std::abs(AngleDifference(_targetXAxisValue, average)) >= _xAxisThreshold) _targetXAxisValue = heading;
}

void CameraMovement::AutomaticTurn() {
  if (!_camera) return;
  const float dt = static_cast<float>(engine::Time::deltaTime());
  if (!_goingToFirstTarget && _isGyroSupported) {
    // The rotation rate is in radians per second; 57.29578 converts it to degrees.
    _camera->xAxisValue -= device::Sensors::gyroRotationRateUnbiased().y * 57.29578f * dt;
    return;
  }
  const float current = _camera->xAxisValue;
  const float delta = AngleDifference(current, _targetXAxisValue);
  if (std::abs(delta) > _allowedDiff) {
    // The goal is current + delta, not the raw target, so the turn crosses north the short way:
    // from 350 to 10 it eases towards 370.
    _camera->xAxisValue =
        engine::Mathf::SmoothDamp(current, current + delta, _xVelocity, _smoothValue, _cameraAutomovementSpeed, dt);
  } else {
    // Close enough: from the next frame the gyro takes over where supported; without one, easing
    // resumes when the target moves away.
    _goingToFirstTarget = false;
  }
}

void CameraMovement::Update() {
  if (AutoMovement) {
    if (_usingDeviceAccelerometer) AverageCompass();
    AutomaticTurn();
    return;
  }
  // Stays zero unless the player is holding, so the rig does not go on turning with the last drag.
  glm::vec2 inputDelta(0.0f);
  if (_playerIsHolding && PlayerInputManager::Exist()) inputDelta = PlayerInputManager::Instance()->CursorDelta();
  if (_camera) {
    _camera->xAxisInputValue = _cameraTouchMovementSpeed * inputDelta.x;
    _camera->yAxisInputValue = _cameraTouchMovementSpeed * inputDelta.y;
  }
  _timeWithoutAutomovement += static_cast<float>(engine::Time::deltaTime());
  if (_timeWithoutAutomovement >= _autoStartAfter) StartAutomovement(true);
}

void CameraMovement::RotateTowardsTarget(const glm::vec3& point) {
  auto avatar = engine::FindWithTag("Player");
  const glm::vec3 a = avatar ? avatar->transform().position() : glm::vec3(0.0f);
  // Height is ignored: the direction is taken on the ground plane, x and z.
  const glm::vec2 dir(point.x - a.x, point.z - a.z);
  float angle = 0.0f;
  if (glm::length(dir) > 1e-6f) {
    // Signed angle from dir to the world's forward (+z) about up (+y), left-handed as the transforms.
    angle = glm::degrees(std::atan2(dir.x, dir.y));
    angle = -angle;
  }
  // A point due east gives 90, negated to -90, wrapped to 270 and stored as -270, the same heading
  // as 90; AngleDifference copes with the negative range.
  _targetXAxisValue = -std::fmod(angle + 360.0f, 360.0f);
  _goingToFirstTarget = true;
  AutoMovement = true;
  // Keeps AverageCompass from overwriting this target during the turn.
  _usingDeviceAccelerometer = false;
}

}  // namespace game
