#include "ar/XRLoaderManager.h"

#include "DeviceState.h"
#include "engine/Log.h"

namespace ar {

namespace {

constexpr const char* kLoaderName = "DeviceARLoader";

void StopRunning(detail::DeviceState& device) {
  device.subsystemsRunning = false;
  device.cameraFrameReady = false;
  engine::Log::Info("[AR] Subsystems stopped");
  device.SetSession(SessionState::Ready);
}

}  // namespace

std::optional<std::string> XRLoaderManager::ActiveLoader() { return detail::State().activeLoader; }

bool XRLoaderManager::IsInitializationComplete() { return detail::State().initializationComplete; }

bool XRLoaderManager::SubsystemsRunning() { return detail::State().subsystemsRunning; }

engine::Routine XRLoaderManager::InitializeLoader() {
  auto& device = detail::State();
  if (device.activeLoader) {
    engine::Log::Warning("[AR] A loader is initialised already");
    co_return;
  }
  for (int frame = 0; frame < device.profile().loaderInitialiseFrames; ++frame) co_await engine::NextFrame{};
  // Two initialisations at once: the first to finish is the loader.
  if (device.activeLoader) co_return;
  const auto& profile = device.profile();
  if (!profile.supported || !device.ServicesInstalled() || profile.loaderInitialiseFails) {
    engine::Log::Warning("[AR] No loader could be initialised");
    co_return;
  }
  device.activeLoader = kLoaderName;
  device.initializationComplete = true;
  engine::Log::Info(std::string("[AR] Loader ") + kLoaderName + " initialised");
}

bool XRLoaderManager::StartSubsystems() {
  auto& device = detail::State();
  if (device.subsystemsRunning) return true;
  if (!device.initializationComplete) {
    engine::Log::Warning("[AR] The subsystems cannot start: no loader is initialised");
    return false;
  }
  if (device.profile().subsystemsStartFails) {
    engine::Log::Warning("[AR] The subsystems failed to start");
    return false;
  }
  device.subsystemsRunning = true;
  // The camera's first frame comes with the next engine frame.
  device.cameraFrameReady = false;
  engine::Log::Info("[AR] Subsystems started");
  device.SetSession(SessionState::SessionInitializing);
  return true;
}

bool XRLoaderManager::StopSubsystems() {
  auto& device = detail::State();
  if (!device.subsystemsRunning) return true;
  if (device.profile().subsystemsStopFails) {
    engine::Log::Warning("[AR] The subsystems failed to stop");
    return false;
  }
  StopRunning(device);
  return true;
}

bool XRLoaderManager::DeinitializeLoader() {
  auto& device = detail::State();
  if (!device.activeLoader && !device.initializationComplete) return true;
  if (device.profile().loaderDeinitialiseFails) {
    engine::Log::Warning("[AR] The loader failed to de-initialise");
    return false;
  }
  if (device.subsystemsRunning) StopRunning(device);
  device.activeLoader.reset();
  device.initializationComplete = false;
  engine::Log::Info("[AR] Loader de-initialised");
  return true;
}

}  // namespace ar
