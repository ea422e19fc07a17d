#pragma once
// Owns the device's AR session across scenes: finds out at start whether the device supports AR,
// starts and stops the AR runtime on request, and while the session runs turns the camera's light
// estimate into a low-light verdict that it broadcasts at a fixed interval.
#include <deque>
#include <functional>

#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Scriptables/OrbitsnareSettings.h"
#include "ar/ARCameraManager.h"

namespace game {

class XRManager : public MonoSingleton<XRManager> {
 public:
  // Whether the AR support check has ended, and how.
  enum class ARCompatibility { Unknown, Compatible, NotCompatible };

  // Called once a switch request is over: success is true when the runtime is in the asked state
  // (on and broadcasting, or off), false when the request was refused or failed. Every request is
  // answered exactly once, so callers never wait for ever.
  using FinishedCallback = std::function<void(bool success)>;

  // Designer-set.
  OrbitsnareSettings _orbitSnareSettings;
  // Reports AR as unsupported; honoured only outside the Production environment.
  bool _forceNotCompatible = false;
  // Every brightness sample counts as 0, and a frame without a light estimate counts as low light.
  bool _forceLowLight = false;
  float _brightnessCheckTickRate = 0.2f;  // seconds between low-light broadcasts
  float _brightnessHistoryLength = 10.0f;  // samples averaged; below 1 counts as 1
  float _lowLightThresh = 0.4f;

  // Only Compatible once the check has ended on a device with AR: while unknown this is false, and
  // nothing may take that as the device's answer (see Compatibility).
  bool IsCompatible() const { return _compatibility == ARCompatibility::Compatible; }
  ARCompatibility Compatibility() const { return _compatibility; }
  bool IsCompatibilityKnown() const { return _compatibility != ARCompatibility::Unknown; }
  bool IsLowLight() const { return _isLowLight; }
  // A start or stop of the AR runtime is under way.
  bool IsProcessing() const { return _isProcessing; }

  // The AR runtime has been started and not stopped since.
  bool IsARActive = false;

  // Switches the AR runtime on (true) or off (false) and answers onFinished (may be empty).
  // Refused (false at once): compatibility unknown or not compatible, or a start already under
  // way. A switch-on while active answers true at once. A switch-off cancels a start under way,
  // whose request is answered false; so does deactivating or destroying the manager's object.
  void SetXRActiveStatus(bool status, FinishedCallback onFinished);

  // Observes this camera's frames for light estimation, in place of any camera observed before.
  void SetARCamera(const engine::Ref<ar::ARCameraManager>& camera);

  // Raised with IsLowLight at once when a start completes, then every _brightnessCheckTickRate
  // seconds while the runtime is active.
  static engine::Event<bool>& OnLowLightCheck();

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CheckCompatibility();
  void SwitchOnOnRequest(FinishedCallback onFinished);
  void SwitchOffOnRequest(FinishedCallback onFinished);
  engine::Routine StartXR();
  engine::Routine BroadcastLowLight();
  // Stops the broadcast and the runtime; returns whether the runtime is off.
  bool SwitchOff();
  void EndStart(bool success);
  void StopObservingCamera();
  void OnCameraFrame(const ar::ARCameraFrameEventArgs& frame);

  bool _initialised = false;
  bool _forcedNotCompatible = false;
  ARCompatibility _compatibility = ARCompatibility::Unknown;
  engine::RoutineHandle _compatibilityCheck;
  engine::Ref<ar::ARCameraManager> _arCameraManager;
  engine::Connection _cameraFrames;
  bool _isLowLight = false;
  bool _isProcessing = false;
  engine::RoutineHandle _startingXR;
  engine::RoutineHandle _initialisingLoader;
  FinishedCallback _startFinished;
  std::deque<float> _brightnessHistory;
  engine::RoutineHandle _lowLightRoutine;
};

}  // namespace game
