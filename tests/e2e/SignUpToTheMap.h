#pragma once
// The opening most end-to-end sessions share: a phone of its own, the backend service of the
// folder in this process, and a new player who signs up through the shipped first start and
// reaches the map, with the tutorials off.
#include <filesystem>
#include <memory>
#include <string>

#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "engine/Assets.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "server/Service.h"

// What went wrong on the way, or empty once the map is up.
inline std::string SignUpToTheMap(engine::Engine& eng, const std::filesystem::path& folder,
                                  const std::shared_ptr<server::Service>& service, const std::string& androidId,
                                  const std::string& name, const std::string& email) {
  engine::Application::SetPersistentDataPath(folder.string());
  device::DeviceProfile phone;
  phone.androidId = androidId;
  device::Device::Configure(phone);
  game::BackendConnection::Connect(std::make_unique<backend::EmbeddedTransport>(service));
  auto first = scenario::LoadScenarioFile(engine::Assets::Root() + "/Scenarios/first-start.json");
  if (!first.scenario) return first.error;
  game::RegisterGameScenes();
  eng.Boot("BootScene");
  // The sessions that start here play the map and the fights as before the tutorials, which have
  // end-to-end tests of their own.
  game::TutorialManager::Instance()->SetTutorialsEnabled(false);
  const auto reached = scenario::RunScenario(
      eng, *first.scenario, 300,
      {{"email", email}, {"password", "Str0ng!pass"}, {"name", name}, {"weight", "70"}, {"height", "175"}});
  if (!reached.passed) return reached.failure;
  if (!eng.RunUntil([] { return static_cast<bool>(engine::FindObjectOfType<game::MapSceneManager>()); }, 30))
    return "the map scene did not come up";
  return {};
}
