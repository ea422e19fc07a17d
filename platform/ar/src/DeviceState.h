#pragma once
// Everything the device's AR side holds during one engine run.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "ar/SessionState.h"
#include "device/ARProfile.h"

namespace ar::detail {

struct DeviceState {
  // Hooks the device into the frames of the current engine; the state lives as long as the run.
  DeviceState();
  DeviceState(const DeviceState&) = delete;
  DeviceState& operator=(const DeviceState&) = delete;

  bool ServicesInstalled() const { return !profile().needsInstall || servicesInstalledByUs; }
  bool Settling() const {
    return session == SessionState::CheckingAvailability || session == SessionState::Installing;
  }
  void SetSession(SessionState state);
  // Enters CheckingAvailability or Installing. The device settles it by itself, so that a routine
  // stopped while waiting cannot leave the session stuck there.
  void BeginSettling(SessionState state);

  // The AR side of the phone's one profile, as it stands now.
  static const device::ARProfile& profile();

  SessionState session = SessionState::None;
  bool servicesInstalledByUs = false;
  std::optional<std::string> activeLoader;
  bool initializationComplete = false;
  bool subsystemsRunning = false;
  // The camera frame of this engine frame, once the session has run into it.
  bool cameraFrameReady = false;
  std::optional<device::LightEstimate> cameraLight;
  std::size_t cameraFramesDelivered = 0;
  bool cameraAsked = false;  // the camera permission was asked for since the subsystems started

 private:
  void AdvanceFrame();
  void Settle();
  // Whether the camera may run; asks for the permission once when it may not.
  bool CameraGranted();

  std::int64_t _settlesAtFrame = 0;
};

DeviceState& State();

}  // namespace ar::detail
