#include "ar/Simulator.h"

#include "SimulatorState.h"
#include "engine/Log.h"

namespace ar {

bool Simulator::LoadRoom(const std::string& path) {
  RoomLoad load = ar::LoadRoom(path);
  if (!load.room) {
    engine::Log::Error("[AR] " + load.error);
    return false;
  }
  detail::Simulation().room = std::move(*load.room);
  return true;
}

void Simulator::SetRoom(VirtualRoom room) { detail::Simulation().room = std::move(room); }
const VirtualRoom& Simulator::room() { return detail::Simulation().Room(); }
double Simulator::sessionTime() { return detail::Simulation().sessionTime; }
Pose Simulator::cameraPose() { return detail::Simulation().CameraPose(); }
void Simulator::SetCameraPose(const Pose& pose) { detail::Simulation().poseOverride = pose; }
void Simulator::ClearCameraPose() { detail::Simulation().poseOverride.reset(); }

}  // namespace ar
