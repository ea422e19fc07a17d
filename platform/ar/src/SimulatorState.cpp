#include "SimulatorState.h"

#include "DeviceState.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RunState.h"
#include "engine/Time.h"

namespace ar::detail {

SimulatorState::SimulatorState() {
  State();  // the device's hook first
  engine::Engine::Current().AddPhaseHook(engine::Phase::Input, [this] { AdvanceFrame(); });
}

const VirtualRoom& SimulatorState::Room() {
  if (!room) {
    const std::string& path = DeviceState::profile().room;
    RoomLoad load = path.empty() ? RoomLoad{VirtualRoom{}, {}} : LoadRoom(path);
    if (!load.room) engine::Log::Error("[AR] " + load.error + "; the room is empty");
    room = load.room ? std::move(*load.room) : VirtualRoom{};
  }
  return *room;
}

Pose SimulatorState::CameraPose() const {
  if (poseOverride) return *poseOverride;
  return room ? room->CameraAt(sessionTime) : Pose{};
}

bool SimulatorState::Tracking() const {
  const auto& device = State();
  return device.subsystemsRunning && device.session == SessionState::SessionTracking;
}

void SimulatorState::AdvanceFrame() {
  if (!Tracking()) return;
  Room();
  sessionTime += engine::Time::unscaledDeltaTime();
  std::erase_if(drivers, [](const auto& d) { return !d; });
  const Pose pose = CameraPose();
  for (const auto& d : drivers) {
    if (!d->isActiveAndEnabled()) continue;
    d->transform().SetPosition(pose.position);
    d->transform().SetRotation(pose.rotation);
  }
  std::erase_if(managers, [](const auto& m) { return !m; });
  const auto current = managers;
  for (const auto& m : current)
    if (m && m->isActiveAndEnabled()) m->Detect(sessionTime);
}

SimulatorState& Simulation() { return engine::RunState<SimulatorState>(); }

}  // namespace ar::detail
