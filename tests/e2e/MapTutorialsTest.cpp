// A new player's tutorials, played in-process on the embedded backend by the shipped scenarios: the
// starter pack, the first ship with the first equip, the first fight's (scanning, then the combat
// tutorial that ends in the first catch), the map's tour after its reward and the first hub; what
// the backend holds afterwards (the tutorials played, the starter pack and the first-fight reward
// paid once, the caught alien kept once, also when the reward's or the fight report's answer is
// lost or refused), a later start that meets none, a run killed in the middle of a tutorial and
// started again, and the ways a map tutorial is kept from soft-locking the player (a starter pack
// the backend refuses, a start the pre-fight pop-up refuses, a ship that never comes).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "BackendMirror.h"
#include "E2EBackend.h"
#include "FightTargets.h"
#include "GameStart.h"
#include "ScenarioTargets.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "Scripts/Map/SpaceshipSpawner.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Tutorial/TutorialPlayer.h"
#include "backend/EmbeddedTransport.h"
#include "backend/BackendError.h"
#include "device/Device.h"
#include "engine/All.h"
#include "protocol/DataKeys.h"
#include "scenario/Runner.h"
#include "ui/UiDriver.h"

namespace {

using nlohmann::json;
using game::TutorialID;

constexpr const char* kStartFight = "MapCanvas/InGameUI/InGameCanvas/Hud/AlienPreFightPopUp/Panel/StartFightButton";
constexpr const char* kNarratorTap = R"({"do": "tap", "at": [540, 1500]})";

// The steps of a shipped scenario from the first to the last one given (numbered from 1, as the log
// numbers them), its answers kept.
scenario::Scenario StepsOf(const std::string& name, std::size_t first, std::size_t last) {
  auto parsed = ShippedScenario({name});
  EXPECT_TRUE(parsed.scenario) << parsed.error;
  scenario::Scenario script = std::move(*parsed.scenario);
  script.steps = {script.steps.begin() + static_cast<long>(first - 1), script.steps.begin() + static_cast<long>(last)};
  return script;
}
std::size_t StepCount(const std::string& name) { return ShippedScenario({name}).scenario->steps.size(); }

scenario::Scenario Steps(const std::string& text) {
  auto parsed = scenario::ParseScenario(R"({"steps": [)" + text + "]}");
  EXPECT_TRUE(parsed.scenario) << parsed.error;
  return std::move(*parsed.scenario);
}

// One start of the game on the test's installation: a fresh engine, the phone, the embedded backend
// of the folder (kept across starts), the real scenes with the tutorials on, and the scripted player.
class GameRun {
 public:
  GameRun(const std::filesystem::path& folder, const std::shared_ptr<server::Service>& service, scenario::Scenario script)
      : GameRun(folder, service, [&script] { return std::move(script); }) {}
  // A script that reads the installation (the built-in one) is made once the run's engine is there.
  GameRun(const std::filesystem::path& folder, const std::shared_ptr<server::Service>& service,
          const std::function<scenario::Scenario()>& makeScript) {
    engine::EngineConfig config;
    config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    eng = std::make_unique<engine::Engine>(config);
    log = std::make_unique<engine::LogCapture>();
    engine::Application::SetPersistentDataPath(folder.string());
    device::DeviceProfile phone;
    phone.androidId = "0123456789abcd34";
    device::Device::Configure(phone);
    game::BackendConnection::Connect(std::make_unique<backend::EmbeddedTransport>(service));
    game::RegisterGameScenes();
    eng->Boot("BootScene");
    runner = std::make_unique<scenario::Runner>(*eng, makeScript(),
                                                scenario::Variables{{"email", "tutored@example.invalid"},
                                                                    {"password", "Str0ng!pass"},
                                                                    {"name", "Tutored"},
                                                                    {"weight", "70"},
                                                                    {"height", "175"}});
  }
  ~GameRun() {
    if (eng) eng->Quit();
  }

  // Plays until the scenario is done (or that much game time has passed); its failure, if any.
  // As the main job ends a run: a scenario of rounds until the time is up has played once it played
  // one whole round.
  std::string Play(double seconds = 300) {
    eng->RunUntil([&] { return runner->Done(); }, seconds);
    if (!runner->Done() && !runner->TimeUp()) return "not done: " + runner->Underway();
    return runner->Failed() ? runner->Failure() : std::string{};
  }
  bool Until(const std::function<bool()>& done, double seconds = 60) { return eng->RunUntil(done, seconds); }
  void Quit() {
    runner.reset();
    eng->Quit();
    eng.reset();
  }
  // The process dies where it stands: no quit, no last words to the backend.
  void Kill() {
    runner.reset();
    eng.reset();
  }
  int Logged(const std::string& line) const { return log->Count(line); }
  bool LoggedPart(const std::string& part) const { return log->ContainsPart(part); }

  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::LogCapture> log;
  std::unique_ptr<scenario::Runner> runner;
};

class MapTutorialsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::RegisterMapTargets();
    app::RegisterFightTargets();
  }
  void TearDown() override {
    service.reset();
    std::filesystem::remove_all(folder);
  }

  // The first start's own steps, then the parts named, each keeping its answers and timeout.
  static scenario::Scenario FirstStartThen(std::vector<scenario::Scenario> parts) {
    auto script = std::move(*ShippedScenario({"first-start"}).scenario);
    for (auto& part : parts) scenario::Append(script, std::move(part));
    return script;
  }
  // The built-in later start, as the main job chooses it for this phone.
  static scenario::Scenario BuiltInLaterStart() {
    std::string error;
    auto script = app::ChooseScenario("", engine::Assets::Root(), device::DeviceProfile{}, false, error);
    EXPECT_TRUE(script) << error;
    return std::move(script->scenario);
  }

  json PlayedOnTheBackend() { return BackendKey(*service, protocol::readonly_data::kTutorialsPlayed); }
  static int Owned(const std::string& friendlyId) {
    int count = 0;
    for (const auto& entry : Mirror().Inventory->InventoryItems)
      count += entry && entry->ItemTemplate && entry->ItemTemplate->FriendlyID == friendlyId;
    return count;
  }
  static int PoisonGuns() { return Owned("weapon_poisongun"); }
  static int HeatGuns() { return Owned("weapon_heatgun"); }
  // How many of an item the backend's inventory holds for the signed-in player.
  int OwnedOnTheBackend(const std::string& friendlyId) {
    const auto& client = game::BackendConnection::Client();
    const auto answer = service->Handle(client.TitleId(), "GetInventoryItems", client.SessionTicket(), "{}");
    EXPECT_EQ(answer.status, 200) << answer.body;
    if (answer.status != 200) return -1;
    const json body = json::parse(answer.body);
    const json& items = body.contains("data") ? body["data"]["Items"] : body["Items"];
    for (const auto& item : items)
      if (item.value("Id", "") == "cat-" + friendlyId) return item.value("Amount", 0);
    return 0;
  }
  // The friendly IDs of the caught aliens the backend holds.
  std::vector<std::string> CaughtOnTheBackend() {
    std::vector<std::string> ids;
    for (const auto& alien : BackendKey(*service, protocol::readonly_data::kCaughtAliens))
      ids.push_back(alien.value("FriendlyId", ""));
    return ids;
  }
  // A new player's session to the end of the first fight's tutorials, back on the map.
  static scenario::Scenario ThroughTheFirstFight() {
    return FirstStartThen({std::move(*ShippedScenario({"starter-pack-tutorial"}).scenario),
                           std::move(*ShippedScenario({"first-equip-tutorial"}).scenario),
                           std::move(*ShippedScenario({"first-fight"}).scenario)});
  }

  std::filesystem::path folder = FreshE2EFolder("orbitsnare-e2e-tutorials");
  std::shared_ptr<server::Service> service = E2EServiceIn(folder, std::make_shared<EngineTimeClock>());
};

TEST_F(MapTutorialsTest, ANewPlayerPlaysTheTutorialsOnceAndALaterStartMeetsNone) {
  {
    auto script = ThroughTheFirstFight();
    scenario::Append(script, std::move(*ShippedScenario({"on-map-tutorial"}).scenario));
    scenario::Append(script, std::move(*ShippedScenario({"hub-tutorial"}).scenario));
    GameRun run(folder, service, std::move(script));
    ASSERT_EQ(run.Play(900), "");
    for (const char* id : {"StarterPack", "FirstEquipScreen", "Scanning", "Combat", "OnMap", "Hub"}) {
      EXPECT_EQ(run.Logged(std::string("[TutorialManager] Starting tutorial ") + id), 1) << id;
      EXPECT_EQ(run.Logged(std::string("[TutorialPlayer] The ") + id + " tutorial is done"), 1) << id;
    }
    EXPECT_FALSE(run.LoggedPart("Cannot spawn tutorial"));
    EXPECT_FALSE(run.LoggedPart("unrecorded"));
    ASSERT_TRUE(run.Until([&] { return PlayedOnTheBackend() == json::array({0, 1, 2, 3, 4, 5}); }, 10))
        << PlayedOnTheBackend().dump();
    EXPECT_EQ(PoisonGuns(), 1);
    EXPECT_EQ(HeatGuns(), 1) << "the first-fight reward";
    EXPECT_EQ(CaughtOnTheBackend(), std::vector<std::string>{}) << "the combat tutorial's catch, offloaded at the hub";
    // The first web failed, the alien broke free, the second caught it.
    EXPECT_EQ(run.Logged("[Fight] The player throws a web at Gotgaari"), 2);
    EXPECT_EQ(run.Logged("[Fight] Gotgaari breaks free of the web"), 1);
    EXPECT_EQ(run.Logged("[Fight] The web caught Gotgaari"), 1);
    // The hub's tutorial made its two tasks, defend and offload.
    const auto& tasks = Mirror().Player.TaskData();
    ASSERT_TRUE(tasks && tasks->ActiveTasks);
    std::vector<game::TaskType> kinds;
    for (const auto& task : *tasks->ActiveTasks) kinds.push_back(task.Type);
    EXPECT_EQ(kinds, (std::vector<game::TaskType>{game::TaskType::TutorialInvasion, game::TaskType::TutorialOffload}));
  }
  GameRun later(folder, service, *ShippedScenario({"later-start"}).scenario);
  ASSERT_EQ(later.Play(), "");
  EXPECT_FALSE(later.LoggedPart("[TutorialManager]"));
  EXPECT_EQ(Mirror().Player.TutorialsPlayed(),
            (std::vector<TutorialID>{TutorialID::StarterPack, TutorialID::FirstEquipScreen, TutorialID::Scanning,
                                     TutorialID::Combat, TutorialID::OnMap, TutorialID::Hub}));
  EXPECT_EQ(PoisonGuns(), 1);
  EXPECT_EQ(HeatGuns(), 1);
}

// The first-fight reward and the tutorial fight's report each time out once after the backend ran
// them: both are sent again, the backend answers the second of each without paying again, and the player is back on the
// map with one heat gun and one caught alien.
TEST_F(MapTutorialsTest, TimedOutAnswersToTheFirstFightRewardAndItsReportPayNothingTwice) {
  GameRun run(folder, service, ThroughTheFirstFight());
  ASSERT_TRUE(run.Until([] { return game::TutorialManager::Instance()->IsTutorialPlaying(TutorialID::Combat); }, 600));
  auto& faults = game::BackendConnection::Client().Faults();
  faults.FailNext("GrantSpecialReward", backend::ErrorCodes::CloudFunctionTimeout, 1, backend::FaultStage::AfterService);
  faults.FailNext("OnARSceneEnd", backend::ErrorCodes::CloudFunctionTimeout, 1, backend::FaultStage::AfterService);
  ASSERT_EQ(run.Play(600), "");
  EXPECT_EQ(run.Logged("[TutorialPlayer] The Combat tutorial is done"), 1);
  ASSERT_TRUE(run.Until([&] { return PlayedOnTheBackend() == json::array({0, 1, 2, 3}); }, 20)) << PlayedOnTheBackend().dump();
  EXPECT_EQ(CaughtOnTheBackend(), std::vector<std::string>{"alien_cthulhu"});
  EXPECT_EQ(OwnedOnTheBackend("weapon_heatgun"), 1);
  EXPECT_EQ(PoisonGuns(), 1);
}

// A first-fight reward the backend refuses every time still ends the combat tutorial: the error is
// shown, the fight's end is reported (the end button comes on, the caught alien is kept), and the
// player goes back to the map without the heat gun.
TEST_F(MapTutorialsTest, ARefusedFirstFightRewardStillReportsTheCatchAndFreesTheEndButton) {
  GameRun run(folder, service, ThroughTheFirstFight());
  ASSERT_TRUE(run.Until([] { return game::TutorialManager::Instance()->IsTutorialPlaying(TutorialID::Combat); }, 600));
  game::BackendConnection::Client().Faults().FailNext("GrantSpecialReward", backend::ErrorCodes::Internal, 3);
  ASSERT_EQ(run.Play(600), "");
  EXPECT_TRUE(run.LoggedPart("[TutorialCombatAction4] - The first-fight reward failed (ask 2 of 3)"));
  EXPECT_EQ(run.Logged("[TutorialPlayer] The Combat tutorial is done"), 1);
  ASSERT_TRUE(run.Until([&] { return CaughtOnTheBackend() == std::vector<std::string>{"alien_cthulhu"}; }, 20));
  EXPECT_EQ(HeatGuns(), 0);
}

// Killed after the starter pack was paid and before the tap that ends its tutorial: the built-in
// later start plays that tutorial from its start, the backend answers without paying again, and the
// first ship and the first equip follow, with their fight, and the first hub's, before the later
// start's own steps.
TEST_F(MapTutorialsTest, ARunKilledInATutorialPlaysItAgainFromItsStartAndNothingIsPaidTwice) {
  {
    GameRun first(folder, service, FirstStartThen({StepsOf("starter-pack-tutorial", 1, 3)}));  // the pack's screen
    ASSERT_EQ(first.Play(), "");
    EXPECT_EQ(PoisonGuns(), 1);
    first.Kill();
  }
  GameRun again(folder, service, BuiltInLaterStart);
  ASSERT_EQ(again.Play(), "");
  EXPECT_EQ(again.Logged("[TutorialManager] Starting tutorial StarterPack"), 1) << "never recorded: played again";
  EXPECT_EQ(again.Logged("[TUTORIALS] Starter pack tut, obtaining special reward!!!"), 1);
  EXPECT_EQ(again.Logged("[TutorialPlayer] The FirstEquipScreen tutorial is done"), 1);
  EXPECT_EQ(PoisonGuns(), 1) << "the second grant paid nothing";
  EXPECT_EQ(again.Logged("[TutorialPlayer] The Hub tutorial is done"), 1) << "the first hub's, before the rounds";
  ASSERT_TRUE(again.Until([&] { return PlayedOnTheBackend() == json::array({0, 1, 2, 3, 4, 5}); }, 10))
      << PlayedOnTheBackend().dump();

  // The next start has nothing left to finish.
  again.Quit();
  GameRun later(folder, service, BuiltInLaterStart);
  ASSERT_EQ(later.Play(), "");
  EXPECT_FALSE(later.LoggedPart("[TutorialManager]"));
}

// A starter pack the backend refuses does not leave the player under the overlay: a tap on the
// error asks again; after the last attempt the tutorial is left, unrecorded, and the next start of
// the map offers it again.
TEST_F(MapTutorialsTest, AStarterPackTheBackendRefusesIsAskedForAgainAtATapAndLeftAfterTheLastTry) {
  {
    GameRun run(folder, service, FirstStartThen({StepsOf("starter-pack-tutorial", 1, 1)}));
    game::BackendConnection::Client().Faults().FailNext("GrantSpecialReward", backend::ErrorCodes::Internal, 3);
    ASSERT_EQ(run.Play(), "");
    for (int attempt = 1; attempt <= 3; ++attempt) {
      SCOPED_TRACE(attempt);
      ASSERT_TRUE(run.Until([&] { return run.Logged("[TUTORIALS] Starter pack tut, error obtained starter pack!!!") == attempt; }));
      const auto error = game::ScreenManager::Instance()->ErrorPopUp();
      ASSERT_TRUE(error && error->gameObject().activeInHierarchy()) << "the error is shown";
      if (attempt == 3) break;
      run.runner = std::make_unique<scenario::Runner>(*run.eng, Steps(kNarratorTap));
      ASSERT_EQ(run.Play(), "");
    }
    ASSERT_TRUE(run.Until([] { return !game::TutorialManager::Instance()->CurrentTutorial(); }, 2));
    EXPECT_EQ(run.Logged("[TutorialPlayer] Leaving the StarterPack tutorial unrecorded at step 1 (StarterPack): the "
                         "starter pack could not be had after 3 attempts"),
              1);
    EXPECT_EQ(PlayedOnTheBackend(), json::array());
  }
  GameRun again(folder, service, BuiltInLaterStart);
  ASSERT_EQ(again.Play(600), "");
  EXPECT_EQ(again.Logged("[TutorialPlayer] The StarterPack tutorial is done"), 1);
  ASSERT_TRUE(again.Until([&] { return PlayedOnTheBackend() == json::array({0, 1, 2, 3, 4, 5}); }, 10))
      << PlayedOnTheBackend().dump();
  // Granted once; the later start's rounds may bring more poison guns as rewards.
  EXPECT_EQ(again.Logged("[TUTORIALS] Starter pack tut, succesfully obtained starter pack!!!"), 1);
  EXPECT_GE(PoisonGuns(), 1);
}

// The first equip ends when the fight starts: a start the pre-fight pop-up refuses (no ammunition
// for the poison gun) leaves the tutorial running and unrecorded, and a second press starts it.
TEST_F(MapTutorialsTest, TheFirstEquipEndsOnlyWhenTheFightActuallyStarts) {
  const std::size_t beforeTheStart = StepCount("first-equip-tutorial") - 3;  // up to the pause before the press
  GameRun run(folder, service,
              FirstStartThen({std::move(*ShippedScenario({"starter-pack-tutorial"}).scenario),
                              StepsOf("first-equip-tutorial", 1, beforeTheStart)}));
  ASSERT_EQ(run.Play(), "");
  const auto ammo = Mirror().Inventory->GetItem("ammo_small-bore");
  ASSERT_TRUE(ammo);
  const int rounds = ammo->Amount;
  ammo->Amount = 0;
  ASSERT_TRUE(ui::UiDriver::Press(kStartFight).ok());
  run.Until([] { return false; }, 2);
  EXPECT_TRUE(game::TutorialManager::Instance()->IsTutorialPlaying(TutorialID::FirstEquipScreen));
  EXPECT_FALSE(game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::ARScene));
  EXPECT_EQ(run.Logged("[TutorialPlayer] The FirstEquipScreen tutorial is done"), 0);

  ammo->Amount = rounds;
  ASSERT_TRUE(ui::UiDriver::Press(kStartFight).ok()) << "the start keeps its listener";
  ASSERT_TRUE(run.Until([] { return game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::ARScene); }));
  EXPECT_EQ(run.Logged("[TutorialPlayer] The FirstEquipScreen tutorial is done"), 1);
  ASSERT_TRUE(run.Until([&] { return PlayedOnTheBackend() == json::array({0, 1}); }, 10)) << PlayedOnTheBackend().dump();
}

// A spawner that produces no ship leaves the first ship's tutorial after its time-out, unrecorded.
TEST_F(MapTutorialsTest, AShipThatNeverComesLeavesItsTutorialUnrecorded) {
  GameRun run(folder, service, FirstStartThen({StepsOf("starter-pack-tutorial", 1, 3)}));
  ASSERT_EQ(run.Play(), "");
  engine::FindObjectOfType<game::SpaceshipSpawner>()->_shipFactory = {};
  run.runner = std::make_unique<scenario::Runner>(*run.eng, Steps(kNarratorTap));
  ASSERT_EQ(run.Play(), "");
  ASSERT_TRUE(run.Until([&] { return run.LoggedPart("Leaving the FirstEquipScreen tutorial"); }, 40));
  EXPECT_TRUE(run.LoggedPart("[Spawner] Cannot get debug spaceship!"));
  EXPECT_EQ(run.Logged("[TutorialPlayer] Leaving the FirstEquipScreen tutorial unrecorded at step 1 (Spaceship): waited "
                       "30 s for the tutorial's spaceship to be spawned in vain"),
            1);
  ASSERT_TRUE(run.Until([] { return !game::TutorialManager::Instance()->CurrentTutorial(); }, 2));
  ASSERT_TRUE(run.Until([&] { return PlayedOnTheBackend() == json::array({0}); }, 10)) << PlayedOnTheBackend().dump();
}

}  // namespace
