#pragma once
// How the phone's AR side behaves in a run. The defaults are a capable phone with the AR services
// installed on which everything succeeds.
#include <optional>
#include <string>
#include <vector>

#include "device/LightEstimate.h"

namespace device {

struct ARProfile {
  bool supported = true;
  bool needsInstall = false;  // the AR services are missing until an install succeeds
  bool installSucceeds = true;
  int availabilityCheckFrames = 1;  // frames an availability check, and an install, take
  int loaderInitialiseFrames = 1;
  bool loaderInitialiseFails = false;
  bool subsystemsStartFails = false;
  bool subsystemsStopFails = false;
  bool loaderDeinitialiseFails = false;
  // The camera's light, one entry per frame while the session runs; an empty entry is a frame
  // without an estimate. After the last entry the light stays as it is; no entries, no estimates.
  std::vector<std::optional<LightEstimate>> lightEstimates;
  // The simulated room the camera looks at: its planes, the camera's path and its light (used when
  // lightEstimates is empty), a content path; empty for a room with nothing in it.
  std::string room = "AR/Rooms/Default";
};

}  // namespace device
