#pragma once
// One start of the game as the end-to-end sessions play it: a fresh engine on the installation in
// a folder, the phone with its fixed Android ID, the backend behind the given transport, the real
// scenes, and the scripted player of content/Scenarios driven through the frames.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Tutorial/TutorialManager.h"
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

// The shipped scenarios of content/Scenarios by name ("first-start"), one after the other.
inline scenario::ParsedScenario ShippedScenario(const std::vector<std::string>& names) {
  scenario::ParsedScenario script;
  for (const auto& name : names) {
    auto part = scenario::LoadScenarioFile(engine::Assets::Root() + "/Scenarios/" + name + ".json");
    if (!part.scenario) return part;
    if (!script.scenario) script.scenario = std::move(part.scenario);
    else scenario::Append(*script.scenario, std::move(*part.scenario));
  }
  return script;
}

// What a start may set beyond the folder and its scenario.
struct GameStartOptions {
  engine::EngineConfig engine{};
  FrameDriver drive = RunFramesUntilDone;
  // Off, the start plays as before the tutorials (their own tests play them).
  bool tutorials = false;
};

// The transport is made once the start's engine runs (a backend may read its clock).
inline GameStartOutcome PlayGameStart(const std::filesystem::path& folder, scenario::Scenario script,
                                      const std::function<std::unique_ptr<backend::Transport>()>& makeTransport,
                                      const GameStartOptions& options) {
  engine::Engine eng(options.engine);
  engine::Application::SetPersistentDataPath(folder.string());
  device::DeviceProfile phone;
  phone.androidId = "0123456789abcdef";
  device::Device::Configure(phone);
  game::BackendConnection::Connect(makeTransport());
  game::RegisterGameScenes();
  eng.Boot("BootScene");
  game::TutorialManager::Instance()->SetTutorialsEnabled(options.tutorials);
  const scenario::Variables player = {{"email", "e2e-pilot@example.invalid"},
                                      {"password", "Str0ng!pass"},
                                      {"name", "E2EPilot"},
                                      {"weight", "70"},
                                      {"height", "175"}};
  scenario::Runner runner(eng, std::move(script), player);
  options.drive(eng, runner);
  if (!runner.Done()) runner.Abandon(eng.hasQuit() ? "the game quit" : "the session did not end in time");
  GameStartOutcome outcome{runner.Failed() ? runner.Failure() : std::string{},
                           game::LocalDataStorage::Instance()->PersistentData.PlayFabPlayerId().value_or("")};
  eng.Quit();
  return outcome;
}

inline GameStartOutcome PlayGameStart(const std::filesystem::path& folder, const std::string& scenarioName,
                                      std::unique_ptr<backend::Transport> transport,
                                      const FrameDriver& drive = RunFramesUntilDone) {
  auto parsed = ShippedScenario({scenarioName});
  if (!parsed.scenario) return {parsed.error, {}};
  auto handed = std::make_shared<std::unique_ptr<backend::Transport>>(std::move(transport));
  return PlayGameStart(folder, std::move(*parsed.scenario), [handed] { return std::move(*handed); }, {.drive = drive});
}
