#pragma once
// Steers the map camera's orbit rig: in automatic mode it turns smoothly to a target heading (from
// the averaged compass) and then follows the gyroscope; a finger drag turns it by hand and a pinch
// zooms; 20 s after the last finger up it goes back to automatic.
#include <deque>
#include <vector>

#include "Scripts/Scriptables/CameraZoomSettings.h"
#include "engine/All.h"
#include "engine/OrbitCameraRig.h"
#include "input/Finger.h"

namespace game {

class CameraMovement : public engine::Component {
 public:
  // Designer-set.
  float _cameraTouchMovementSpeed = 3.0f;
  bool AutoMovement = true;
  bool _usingDeviceAccelerometer = false;
  float _autoStartAfter = 20.0f;
  float _cameraAutomovementSpeed = 30.0f;
  float _xAxisThreshold = 25.0f;
  float _allowedDiff = 0.05f;
  float _smoothValue = 0.3f;
  int _numberOfDirectionsInArray = 4;
  engine::Ref<engine::OrbitCameraRig> _camera;
  float _editorHeaderValue = 0.0f;
  bool _inEditor = false;
  CameraZoomSettings ZoomedInLimit{30.0f, 0.5f, 0.0f};
  CameraZoomSettings ZoomedOutLimit{70.0f, 0.5f, 0.0f};
  CameraZoomSettings DefaultCameraSettings{50.0f, 0.5f, 0.0f};

  bool _playerIsHolding = false;
  float _timeWithoutAutomovement = 0.0f;
  // A compass heading with its sine and cosine, taken once as it comes in: the mean of the last few
  // is asked every frame.
  struct Heading {
    Heading(float degrees);  // not explicit: a heading is given by its degrees
    double sin;
    double cos;
  };
  std::deque<Heading> _lastPlayerDirections;
  bool _isGyroSupported = false;
  bool _goingToFirstTarget = false;
  float _xVelocity = 0.0f;
  float _targetXAxisValue = 0.0f;
  float _deviceOrientation = 0.0f;
  float _zoomFactor = 0.4f;

  void StartAutomovement(bool usingAccelerometer);
  void RotateTowardsTarget(const glm::vec3& point);
  void ApplyCameraZoomSettings(float fov, float yAxisValue, float xAxisValue);
  void UpdateCameraZoom();
  // The signed shortest turn from one heading to another, in (-180, 180].
  static float AngleDifference(float from, float to);
  // The mean direction of headings; 359 and 1 average to 0.
  static float CircularMean(const std::deque<Heading>& headings);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void OnPointerDown();
  void OnPointerUp();
  void OnGesture(const std::vector<input::Finger>& fingers);
  void OnLoadedToMap();
  void AverageCompass();
  void AutomaticTurn();

  engine::Connection _loadedToMap;
};

}  // namespace game
