// A player over two starts of the game, played as the program plays them (the embedded backend on
// the game's clock): the built-in first session walks the shipped track and the phone's steps and
// the walked distance reach the backend; the second start's profile shows the backend's steps. And
// a player the backend holds wounded heals for free in the heal room of a hub in range.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "E2EBackend.h"
#include "FightTargets.h"
#include "GameStart.h"
#include "ScenarioTargets.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "backend/EmbeddedTransport.h"
#include "server/Database.h"
#include "server/PlayerStore.h"
#include "ui/Text.h"
#include "ui/UiDriver.h"

namespace {

using nlohmann::json;

constexpr const char* kProfileSteps = "MapCanvas/InGameUI/InGameCanvas/PlayerDataScreen/Panel/Steps";

class FitnessSessionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = FreshE2EFolder("orbitsnare-e2e-fitness");
    app::RegisterMapTargets();
    app::RegisterFightTargets();
    app::RegisterTutorialSetups();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // One start on the folder's backend; the game's clock begins at the wall clock's now, as the
  // program's does, so that a later start comes after an earlier one.
  GameStartOutcome Start(scenario::ParsedScenario script, const FrameDriver& drive = RunFramesUntilDone) {
    if (!script.scenario) return {script.error, {}};
    GameStartOptions options;
    options.engine.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    options.drive = drive;
    const auto made = [this] {
      return std::make_unique<backend::EmbeddedTransport>(E2EServiceIn(folder, std::make_shared<EngineTimeClock>()));
    };
    return PlayGameStart(folder, std::move(*script.scenario), made, options);
  }

  // A read-only record of the player as the backend's store holds it; with a change, rewritten.
  json Stored(const std::string& playerId, const std::string& key, const std::function<void(json&)>& change = {}) {
    server::Database db((folder / "backend.sqlite3").string());
    auto write = db.Begin();
    auto account = db.Prepare("SELECT id FROM accounts WHERE player_id = ?");
    account.Bind(1, playerId);
    if (!account.Step()) return json();
    server::PlayerStore player(db, account.Int(0), std::chrono::time_point_cast<std::chrono::microseconds>(
                                                       std::chrono::system_clock::now()));
    const auto record = player.ReadOnlyData(key);
    json value = record ? json::parse(record->value) : json();
    if (change) {
      change(value);
      player.SetReadOnlyData(key, value);
      write.Commit();
    }
    return value;
  }

  std::filesystem::path folder;
};

TEST_F(FitnessSessionsTest, TheFirstSessionsWalkIsCountedByTheBackendAndTheSecondStartShowsIt) {
  const auto first = Start(ShippedScenario({"first-start", "on-the-map", "fight", "item-screens"}));
  ASSERT_EQ(first.failure, "");
  const json walked = Stored(first.playerId, "FitnessData");
  const int steps = walked.value("StepsTotal", 0);
  const int metres = walked.value("DistanceTotal", 0);
  EXPECT_GT(steps, 100) << walked.dump();
  // Both come from the one walk: the phone's steps of 0.8 m, the distance along the fixes.
  EXPECT_NEAR(metres, steps * 0.8, steps * 0.8 * 0.15) << walked.dump();

  std::string shownSteps;
  std::optional<game::FitnessData> held;
  const auto second = Start(ShippedScenario({"later-start"}), [&](engine::Engine& eng, scenario::Runner& runner) {
    eng.RunUntil(
        [&] {
          if (auto shown = ui::UiDriver::Find(kProfileSteps); shown.ok() && shown.value()->activeInHierarchy())
            shownSteps = shown.value()->GetComponent<ui::Text>()->text();
          return runner.Done();
        },
        300);
    if (const auto& fitness = game::LocalDataStorage::Instance()->ServerData->Player.FitnessData()) held = *fitness;
  });
  ASSERT_EQ(second.failure, "");
  const json kept = Stored(first.playerId, "FitnessData");
  EXPECT_EQ(kept.value("StepsTotal", 0), steps) << "the second start walked nowhere";
  EXPECT_EQ(shownSteps, std::to_string(kept.value("StepsToday", -1))) << "the profile shows today's steps";
  ASSERT_TRUE(held);
  EXPECT_EQ(held->StepsTotal, steps);
  EXPECT_EQ(held->DistanceTotal, metres);
}

TEST_F(FitnessSessionsTest, AWoundedPlayerHealsInAHubsHealRoom) {
  const auto first = Start(ShippedScenario({"first-start"}));
  ASSERT_EQ(first.failure, "");
  const json wounded = Stored(first.playerId, "PlayerStats", [](json& stats) { stats["CurrentHP"] = 40.0; });
  ASSERT_GT(wounded.value("MaxHP", 0.0), 40.0) << wounded.dump();

  auto heal = scenario::ParseScenario(R"({
    "name": "a heal in a hub", "timeout": 30,
    "steps": [
      {"do": "skip_unless", "target": "hub_when_wounded", "steps": 9},
      {"do": "walk", "to": "hub_when_wounded", "until": "hub_in_range", "timeout": 120},
      {"do": "tap", "target": "hub_in_range", "timeout": 60},
      {"do": "wait_widget", "path": "MapCanvas/InGameUI/InGameCanvas/PlayerHubScreen/HubName", "state": "active"},
      {"do": "pause", "seconds": 2},
      {"do": "press", "path": "MapCanvas/InGameUI/InGameCanvas/PlayerHubScreen/HealButton"},
      {"do": "wait_widget", "path": "MapCanvas/InGameUI/InGameCanvas/PlayerHubScreen/HealRoom/Panel/HealButton", "state": "interactable"},
      {"do": "press", "path": "MapCanvas/InGameUI/InGameCanvas/PlayerHubScreen/HealRoom/Panel/HealButton"},
      {"do": "wait_log", "line": "[Heal Room] Successfully healed"},
      {"do": "assert", "path": "MapCanvas/InGameUI/InGameCanvas/PlayerHubScreen/HealRoom/Panel/HealButton", "state": "not_interactable"}
    ]})");
  ASSERT_TRUE(heal.scenario) << heal.error;
  auto second = ShippedScenario({"later-start"});
  ASSERT_TRUE(second.scenario) << second.error;
  scenario::Append(*second.scenario, std::move(*heal.scenario));
  ASSERT_EQ(Start(std::move(second)).failure, "");
  const json healed = Stored(first.playerId, "PlayerStats");
  EXPECT_EQ(healed.value("CurrentHP", 0.0), wounded.value("MaxHP", -1.0)) << healed.dump();
}

}  // namespace
