#include "ar/ARCameraManager.h"

#include "DeviceState.h"
#include "SimulatorState.h"
#include "device/PermissionNames.h"
#include "device/Permissions.h"

namespace ar {

bool ARCameraManager::permissionGranted() const { return device::Permissions::IsGranted(device::permission::kCamera); }

void ARCameraManager::Update() {
  const auto& device = detail::State();
  // A session stopped earlier in this frame delivers nothing more.
  if (!device.subsystemsRunning || !device.cameraFrameReady) return;
  std::optional<device::LightEstimate> light = device.cameraLight;
  // Without scripted frames the light is the room's, at the session's time.
  if (detail::DeviceState::profile().lightEstimates.empty()) {
    auto& sim = detail::Simulation();
    const auto brightness = sim.Room().BrightnessAt(sim.sessionTime);
    if (brightness) light = device::LightEstimate::Grey(*brightness);
  }
  frameReceived.Invoke(ARCameraFrameEventArgs{light});
}

}  // namespace ar
