#pragma once
// What the AR simulator holds during one engine run: the room, the session's tracked time, the
// camera's pose, and the plane managers and pose drivers it moves once a frame.
#include <optional>
#include <vector>

#include "ar/ARPlaneManager.h"
#include "ar/ARPoseDriver.h"
#include "ar/Pose.h"
#include "ar/VirtualRoom.h"
#include "engine/Ref.h"

namespace ar::detail {

struct SimulatorState {
  // Hooks in after the device's own frame step, so that it sees this frame's session state.
  SimulatorState();
  SimulatorState(const SimulatorState&) = delete;
  SimulatorState& operator=(const SimulatorState&) = delete;

  const VirtualRoom& Room();
  Pose CameraPose() const;
  bool Tracking() const;

  std::optional<VirtualRoom> room;
  double sessionTime = 0.0;
  std::optional<Pose> poseOverride;
  std::vector<engine::Ref<ARPlaneManager>> managers;
  std::vector<engine::Ref<ARPoseDriver>> drivers;

 private:
  void AdvanceFrame();
};

SimulatorState& Simulation();

}  // namespace ar::detail
