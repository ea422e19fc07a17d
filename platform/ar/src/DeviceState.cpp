#include "DeviceState.h"

#include <algorithm>
#include <string>

#include "device/Device.h"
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
  cameraFrameReady = subsystemsRunning;
  if (!subsystemsRunning) return;
  if (session == SessionState::SessionInitializing) SetSession(SessionState::SessionTracking);
  const auto& lights = profile().lightEstimates;
  cameraLight = lights.empty() ? std::nullopt : lights[std::min(cameraFramesDelivered, lights.size() - 1)];
  ++cameraFramesDelivered;
}

const device::ARProfile& DeviceState::profile() { return device::Device::profile().ar; }

DeviceState& State() { return engine::RunState<DeviceState>(); }

}  // namespace ar::detail
