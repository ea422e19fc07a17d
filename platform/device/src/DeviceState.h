#pragma once
// Everything the phone holds during one engine run.
#include <optional>
#include <string>
#include <vector>

#include "LocationServiceState.h"
#include "PermissionDesk.h"
#include "SensorState.h"
#include "StepSensor.h"
#include "device/DeviceProfile.h"

namespace device::detail {

// The games service's sign-in and the key its codes are signed with.
struct GamesServiceState {
  bool signedIn = false;
  bool withholdCodes = false;
  std::optional<std::string> refusal;
  std::vector<unsigned char> key;
};

struct DeviceState {
  // Starts from the default profile and hooks the phone into the frames of the current engine; the
  // state lives as long as the run.
  DeviceState();
  DeviceState(const DeviceState&) = delete;
  DeviceState& operator=(const DeviceState&) = delete;

  void Configure(DeviceProfile configured);

  DeviceProfile profile;
  PermissionDesk permissions;
  LocationServiceState location;
  StepSensor steps;
  SensorState sensors;
  std::vector<std::string> openedUrls;
  GamesServiceState games;
  // The installation's Android ID and the data folder it belongs to, read once per folder.
  std::optional<std::string> androidIdFolder;
  std::string androidId;

 private:
  void AdvanceFrame();
};

DeviceState& State();

}  // namespace device::detail
