#include "device/Device.h"

#include <utility>

#include "AndroidIdStore.h"
#include "DeviceState.h"
#include "engine/Application.h"

namespace device {

void Device::Configure(DeviceProfile profile) {
  engine::Application::SetPlatform(profile.platform == Platform::IOS ? engine::RuntimePlatform::IPhonePlayer
                                                                     : engine::RuntimePlatform::Android);
  detail::State().Configure(std::move(profile));
}

const DeviceProfile& Device::profile() { return detail::State().profile; }

ARProfile& Device::arProfile() { return detail::State().profile.ar; }

Platform Device::platform() { return profile().platform; }

int Device::sdkInt() { return profile().sdk; }

std::string Device::AndroidId() {
  auto& state = detail::State();
  if (state.profile.platform != Platform::Android) return {};
  if (state.profile.androidId) return *state.profile.androidId;
  const std::string& folder = engine::Application::persistentDataPath();
  if (state.androidIdFolder != folder) {
    state.androidId = detail::LoadOrCreateAndroidId(folder, state.profile.androidIdSeed);
    state.androidIdFolder = folder;
  }
  return state.androidId;
}

}  // namespace device
