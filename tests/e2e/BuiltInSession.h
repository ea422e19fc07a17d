#pragma once
// The built-in first session as the main job plays it in-process: a phone with its own Android ID
// and player, the scenario the main job chooses for it (with AR), and the app's scenario targets.
#include <optional>
#include <string>

#include "Autoplay.h"
#include "FightTargets.h"
#include "ScenarioTargets.h"
#include "device/Device.h"
#include "engine/Assets.h"

inline std::optional<app::Script> BuiltInFirstSession(const std::string& androidId, const std::string& email,
                                                      const std::string& name, std::string& error) {
  device::DeviceProfile phone;
  phone.androidId = androidId;
  phone.app.Value() = {{"email", email}, {"password", "Str0ng!pass"}, {"name", name}};
  device::Device::Configure(phone);
  auto script = app::ChooseScenario("", engine::Assets::Root(), phone, true, error);
  app::RegisterMapTargets();
  app::RegisterFightTargets();
  app::RegisterTutorialSetups();
  return script;
}
