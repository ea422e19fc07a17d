#include "ar/ARPoseDriver.h"

#include "SimulatorState.h"

namespace ar {

void ARPoseDriver::Awake() { detail::Simulation().drivers.push_back(Self<ARPoseDriver>()); }

}  // namespace ar
