#pragma once
// The phone of the current engine run: what it is and who it is. Each run starts with the default
// profile, so no test's scripting reaches the next one.
#include <string>

#include "device/DeviceProfile.h"

namespace device {

class Device {
 public:
  Device() = delete;

  // A phone as the profile describes it, fresh: permissions, location service, step sensor and the
  // logs of requests and opened links start over, and dialogs still open are dropped unanswered.
  // The engine's platform follows the profile's. The installation's Android ID stays as it is.
  static void Configure(DeviceProfile profile);
  static const DeviceProfile& profile();
  // The AR side may be scripted afresh during a run: its changes take effect for the AR operations
  // that follow them.
  static ARProfile& arProfile();

  static Platform platform();
  static int sdkInt();
  // The secure setting "android_id": 16 lowercase hex digits, the same on every run of this
  // installation (the data folder of engine::Application::persistentDataPath(), or this run alone
  // when that is empty). Empty on iOS and on a profile whose fixed ID is empty.
  static std::string AndroidId();
};

}  // namespace device
