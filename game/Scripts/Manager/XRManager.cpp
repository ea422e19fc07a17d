#include "Scripts/Manager/XRManager.h"

#include <optional>
#include <utility>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "Scripts/Manager/LowLightVerdict.h"
#include "ar/ARSession.h"
#include "ar/XRLoaderManager.h"

namespace game {

namespace {

// The player's AR choice in the device's settings store.
constexpr const char* kUseARSceneKey = "useARScene";

struct XRManagerEvents {
  engine::Event<bool> onLowLightCheck;
};

void Answer(const XRManager::FinishedCallback& onFinished, bool success) {
  if (onFinished) onFinished(success);
}

// The manager's answer once its check has ended; unknown while it has not, or while there is no
// manager (a settings read never creates one).
std::optional<bool> KnownCompatibility() {
  if (!XRManager::Exist()) return std::nullopt;
  const XRManager* xr = XRManager::Instance();
  if (!xr || !xr->IsCompatibilityKnown()) return std::nullopt;
  return xr->IsCompatible();
}

bool LoaderInitialised() {
  return ar::XRLoaderManager::ActiveLoader() || ar::XRLoaderManager::IsInitializationComplete();
}

// The AR manager's answer once its check has ended; unknown while it has not, or while there is no
// AR manager (a settings read never creates one).
std::optional<bool> DeviceArCompatibility() {
  if (!XRManager::Exist()) return std::nullopt;
  const XRManager* xr = XRManager::Instance();
  if (!xr || !xr->IsCompatibilityKnown()) return std::nullopt;
  return xr->IsCompatible();
}

}  // namespace

engine::Event<bool>& XRManager::OnLowLightCheck() { return engine::RunState<XRManagerEvents>().onLowLightCheck; }

void XRManager::Init() {
  LocalDataStorage::SetArCompatibilitySource(DeviceArCompatibility);
  _forcedNotCompatible =
      _forceNotCompatible && _orbitSnareSettings.CurrentEnvironment != OrbitsnareSettings::Environment::Production;
  _initialised = true;
  LocalDataStorage::SetArCompatibilitySource(KnownCompatibility);
  _compatibilityCheck = StartCoroutine(CheckCompatibility());
}

void XRManager::OnEnable() {
  // Deactivating the object stopped a check under way; without this the answer would never come.
  if (_initialised && !IsCompatibilityKnown() && !_compatibilityCheck.IsRunning())
    _compatibilityCheck = StartCoroutine(CheckCompatibility());
}

engine::Routine XRManager::CheckCompatibility() {
  const auto check = StartCoroutine(ar::ARSession::CheckAvailability());
  co_await check;
  const auto state = ar::ARSession::state();
  const bool unsupported = state == ar::SessionState::None || state == ar::SessionState::Unsupported ||
                           state == ar::SessionState::NeedsInstall;
  if (unsupported || _forcedNotCompatible) {
    IsARActive = false;
    _compatibility = ARCompatibility::NotCompatible;
    // Only now that the answer is known: a false stored on a guess would stay on a capable device.
    PlayerPrefWrapper::SetBool(kUseARSceneKey, false);
    co_return;
  }
  _compatibility = ARCompatibility::Compatible;
  // Whatever an earlier run of the app left of the runtime goes, so that every start begins clean.
  SwitchOff();
}

void XRManager::SetXRActiveStatus(bool status, FinishedCallback onFinished) {
  if (!IsCompatible()) {
    engine::Log::Warning(IsCompatibilityKnown()
                             ? "[XR Manager] This device does not support AR; the AR session stays off"
                             : "[XR Manager] AR support is not known yet; the AR session stays off");
    Answer(onFinished, false);
    return;
  }
  if (status) {
    SwitchOnOnRequest(std::move(onFinished));
  } else {
    SwitchOffOnRequest(std::move(onFinished));
  }
}

void XRManager::SwitchOnOnRequest(FinishedCallback onFinished) {
  if (_startingXR.IsRunning()) {
    engine::Log::Warning("[XR Manager] An AR session start is already under way");
    Answer(onFinished, false);
    return;
  }
  if (IsARActive) {
    Answer(onFinished, true);
    return;
  }
  _isProcessing = true;
  _startFinished = std::move(onFinished);
  const auto started = StartCoroutine(StartXR());
  if (!started) {
    EndStart(false);
    return;
  }
  // A start that ended at once has answered already, and its answer may have begun another start.
  if (started.IsRunning()) _startingXR = started;
}

void XRManager::SwitchOffOnRequest(FinishedCallback onFinished) {
  FinishedCallback cancelledStart;
  if (_startingXR.IsRunning()) {
    engine::Log::Warning("[XR Manager] The AR session start under way is cancelled by a switch-off");
    StopCoroutine(_startingXR);
    StopCoroutine(_initialisingLoader);
    _startingXR = {};
    _initialisingLoader = {};
    cancelledStart = std::exchange(_startFinished, nullptr);
  }
  const bool off = SwitchOff();
  _isProcessing = false;
  if (!off) engine::Log::Error("[XR Manager] The AR session could not be stopped");
  Answer(cancelledStart, false);
  Answer(onFinished, off);
}

engine::Routine XRManager::StartXR() {
  if (LoaderInitialised()) {
    // A runtime left initialised (by a failed stop, say) is stopped before it is started again.
    if (!SwitchOff()) {
      engine::Log::Error("[XR Manager] The AR session could not be stopped before its start");
      EndStart(false);
      co_return;
    }
  }
  const auto loader = StartCoroutine(ar::XRLoaderManager::InitializeLoader());
  _initialisingLoader = loader;
  co_await loader;
  if (!ar::XRLoaderManager::ActiveLoader() || !ar::XRLoaderManager::IsInitializationComplete()) {
    engine::Log::Error("[XR Manager] The XR loader failed to initialise; the AR session stays off");
    EndStart(false);
    co_return;
  }
  if (!ar::XRLoaderManager::StartSubsystems()) {
    engine::Log::Error("[XR Manager] The AR subsystems failed to start; the AR session stays off");
    ar::XRLoaderManager::DeinitializeLoader();
    EndStart(false);
    co_return;
  }
  co_await engine::NextFrame{};
  IsARActive = true;
  _lowLightRoutine = StartCoroutine(BroadcastLowLight());
  EndStart(true);
}

void XRManager::EndStart(bool success) {
  _startingXR = {};
  _initialisingLoader = {};
  _isProcessing = false;
  // Taken out first: the answer may ask for the next switch at once.
  const FinishedCallback onFinished = std::exchange(_startFinished, nullptr);
  Answer(onFinished, success);
}

bool XRManager::SwitchOff() {
  if (_lowLightRoutine) StopCoroutine(_lowLightRoutine);
  _lowLightRoutine = {};
  StopObservingCamera();
  if (LoaderInitialised()) {
    // The loader is let go even when the subsystems refuse to stop: it stops them itself.
    ar::XRLoaderManager::StopSubsystems();
    ar::XRLoaderManager::DeinitializeLoader();
  }
  IsARActive = false;
  return !LoaderInitialised() && !ar::XRLoaderManager::SubsystemsRunning();
}

engine::Routine XRManager::BroadcastLowLight() {
  while (IsARActive) {
    OnLowLightCheck().Invoke(_isLowLight);
    engine::WaitForSeconds tick{_brightnessCheckTickRate};
    co_await tick;
  }
}

void XRManager::SetARCamera(const engine::Ref<ar::ARCameraManager>& camera) {
  if (!camera) {
    engine::Log::Error("[XR Manager] AR CameraManager passed in was null");
    return;
  }
  // Observing a camera twice would count each of its frames twice.
  StopObservingCamera();
  _arCameraManager = camera;
  _cameraFrames = _arCameraManager->frameReceived.Subscribe(this, &XRManager::OnCameraFrame);
}

void XRManager::OnDisable() {
  StopObservingCamera();
  // Deactivating or destroying the object has stopped its routines by now, so a start under way
  // can never finish; its caller still gets an answer. A component merely disabled keeps them.
  if (_startFinished && !_startingXR.IsRunning()) {
    engine::Log::Warning("[XR Manager] The AR session start under way ends with its object");
    EndStart(false);
  }
}

void XRManager::StopObservingCamera() {
  _cameraFrames.Disconnect();
  _arCameraManager.Reset();
}

void XRManager::OnCameraFrame(const ar::ARCameraFrameEventArgs& frame) {
  if (!frame.lightEstimate) {
    _isLowLight = _forceLowLight;
    return;
  }
  const device::Color& colour = frame.lightEstimate->mainLightColor;
  const float sample = _forceLowLight ? 0.0f : (colour.r + colour.g + colour.b) / 3.0f;
  const std::size_t capacity = BrightnessHistoryCapacity(_brightnessHistoryLength);
  while (_brightnessHistory.size() >= capacity) _brightnessHistory.pop_front();
  _brightnessHistory.push_back(sample);
  _isLowLight = LowLightVerdict(_brightnessHistory, _brightnessHistoryLength, _lowLightThresh);
}

}  // namespace game
