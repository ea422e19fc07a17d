#include "DeviceState.h"

#include <utility>

#include "PermissionMemory.h"
#include "device/PermissionNames.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/RunState.h"
#include "engine/Time.h"

namespace device::detail {

DeviceState::DeviceState() {
  Configure({});
  location.onWalked = [this](double metres) { steps.Walk(metres); };
  // Before the components' updates, so that the whole frame sees the same answers and status.
  engine::Engine::Current().AddPhaseHook(engine::Phase::Input, [this] { AdvanceFrame(); });
}

void DeviceState::Configure(DeviceProfile configured) {
  profile = std::move(configured);
  permissions.Reset(profile.permissions, profile.permissionAnswerFrames);
  const std::string folder = engine::Application::persistentDataPath();
  for (const auto& [permission, answer] : LoadLastingAnswers(folder)) permissions.Remember(permission, answer);
  permissions.onSettled = [folder](const std::string& permission, PermissionAnswer answer) {
    KeepLastingAnswer(folder, permission, answer);
  };
  location.Reset(profile.location);
  steps.Reset(profile.stepCounter);
  sensors.Reset(profile.sensors);
  openedUrls.clear();
}

void DeviceState::AdvanceFrame() {
  const auto frame = engine::Time::frameCount();
  // Answers first, so that a grant arriving now counts for a start settling in the same frame.
  permissions.Deliver(frame);
  location.Advance(frame, permissions.IsGranted(permission::kFineLocation), engine::Time::unscaledTime());
  sensors.Advance(location.lastFix());
}

DeviceState& State() { return engine::RunState<DeviceState>(); }

}  // namespace device::detail
