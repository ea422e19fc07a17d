#include "DeviceState.h"

#include <algorithm>
#include <string>

#include "device/Device.h"
#include "device/PermissionNames.h"
#include "device/Permissions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunState.h"
#include "engine/Time.h"

namespace ar::detail {

DeviceState::DeviceState() {
  // Before the components' updates, so that every camera sees this frame's light.
  engine::Engine::Current().AddPhaseHook(engine::Phase::Input, [this] { AdvanceFrame(); });
}

void DeviceState::SetSession(SessionState state) {
  if (session == state) return;
  session = state;
  engine::Log::Info(std::string("[AR] Session state ") + SessionStateName(state));
}

void DeviceState::BeginSettling(SessionState state) {
  SetSession(state);
  if (profile().availabilityCheckFrames <= 0) {
    Settle();
    return;
  }
  _settlesAtFrame = engine::Time::frameCount() + profile().availabilityCheckFrames;
}

void DeviceState::Settle() {
  if (session == SessionState::Installing) {
    if (profile().installSucceeds) {
      servicesInstalledByUs = true;
    } else {
      engine::Log::Warning("[AR] Installing the AR services failed");
    }
  }
  if (!profile().supported) {
    SetSession(SessionState::Unsupported);
  } else {
    SetSession(ServicesInstalled() ? SessionState::Ready : SessionState::NeedsInstall);
  }
}

void DeviceState::AdvanceFrame() {
  if (Settling() && engine::Time::frameCount() >= _settlesAtFrame) Settle();
  cameraFrameReady = false;
  if (!subsystemsRunning) {
    cameraAsked = false;  // the next start asks again
    return;
  }
  if (!CameraGranted()) return;
  cameraFrameReady = true;
  if (session == SessionState::SessionInitializing) SetSession(SessionState::SessionTracking);
  const auto& lights = profile().lightEstimates;
  cameraLight = lights.empty() ? std::nullopt : lights[std::min(cameraFramesDelivered, lights.size() - 1)];
  ++cameraFramesDelivered;
}

bool DeviceState::CameraGranted() {
  if (device::Permissions::IsGranted(device::permission::kCamera)) return true;
  if (cameraAsked) return false;
  cameraAsked = true;
  // Without the camera the session starts but never tracks: no frames, no planes.
  device::Permissions::Request(device::permission::kCamera, [](const std::string&, device::PermissionAnswer answer) {
    if (answer != device::PermissionAnswer::Granted)
      engine::Log::Warning("[AR] The camera permission was refused; the session cannot track");
  });
  return false;
}

const device::ARProfile& DeviceState::profile() { return device::Device::profile().ar; }

DeviceState& State() { return engine::RunState<DeviceState>(); }

}  // namespace ar::detail
