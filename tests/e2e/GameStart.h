#pragma once
// One start of the game as the end-to-end sessions play it: a fresh engine on the installation in
// a folder, the phone with its fixed Android ID, the backend behind the given transport, the real
// scenes, and the scripted player of content/Scenarios driven through the frames.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Scenes/GameScenes.h"
#include "backend/Transport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "scenario/Runner.h"
#include "scenario/ScenarioFile.h"
#include "engine/Assets.h"

struct GameStartOutcome {
  std::string failure;   // empty when the scenario passed
  std::string playerId;  // as the installation stores it after the start
};

// Runs the frames until the scenario is done (or gives up); by default at most 300 s of game time.
using FrameDriver = std::function<void(engine::Engine&, scenario::Runner&)>;

inline void RunFramesUntilDone(engine::Engine& eng, scenario::Runner& runner) {
  eng.RunUntil([&] { return runner.Done(); }, 300);
}

inline GameStartOutcome PlayGameStart(const std::filesystem::path& folder, const std::string& scenarioName,
                                      std::unique_ptr<backend::Transport> transport,
                                      const FrameDriver& drive = RunFramesUntilDone) {
  engine::Engine eng;
  engine::Application::SetPersistentDataPath(folder.string());
  device::DeviceProfile phone;
  phone.androidId = "0123456789abcdef";
  device::Device::Configure(phone);
  game::BackendConnection::Connect(std::move(transport));
  auto parsed = scenario::LoadScenarioFile(engine::Assets::Root() + "/Scenarios/" + scenarioName + ".json");
  if (!parsed.scenario) return {parsed.error, {}};
  game::RegisterGameScenes();
  eng.Boot("BootScene");
  const scenario::Variables player = {{"email", "e2e-pilot@example.invalid"},
                                      {"password", "Str0ng!pass"},
                                      {"name", "E2EPilot"},
                                      {"weight", "70"},
                                      {"height", "175"}};
  scenario::Runner runner(eng, *parsed.scenario, player);
  drive(eng, runner);
  if (!runner.Done()) runner.Abandon(eng.hasQuit() ? "the game quit" : "the session did not end in time");
  GameStartOutcome outcome{runner.Failed() ? runner.Failure() : std::string{},
                           game::LocalDataStorage::Instance()->PersistentData.PlayFabPlayerId().value_or("")};
  eng.Quit();
  return outcome;
}
