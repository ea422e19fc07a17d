// A new player's whole first session as the main job plays it, on a phone with AR and on one
// without: the built-in scenario the main job would choose for that phone (sign-up, the map's
// tutorials, the first fight as the combat tutorial in the AR room or in the virtual room, ending in
// a catch, back to the map, its tour and the first hub with its tutorial, the item screens, then a
// round of the fights that go on until the time is up), played in-process on the embedded backend.
// What counts is what the backend holds afterwards: the six tutorials played, the starter pack and
// the first-fight reward paid once, the tutorial's alien caught once and offloaded once at the first
// hub's jail, the next fight's catch or kill (as the seeded draw said) paid once and counted once,
// each fight's end report accepted, the hub visit
// recorded, the steps uploaded; and no tutorial asked for lacks its overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "BackendMirror.h"
#include "E2EBackend.h"
#include "FightTargets.h"
#include "PlayerXP.h"
#include "ScenarioTargets.h"
#include "Scripts/AR/FightLog.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "protocol/DataKeys.h"
#include "scenario/Runner.h"

namespace {

using nlohmann::json;
using game::SceneLoader;

struct SessionCase {
  const char* name;
  bool arSupported;
  std::optional<bool> arChosen;  // the player's choice in the game's settings, made before the start
  bool virtualRoom;              // where the fight is expected
};

void PrintTo(const SessionCase& c, std::ostream* out) { *out << c.name; }

// One of the backend's read-only keys for the signed-in player, as the backend holds it (not the
// game's copy of it); null when the player has none.

long long BackendXP(server::Service& service) {
  const json stats = BackendKey(service, protocol::readonly_data::kPlayerStats);
  return stats.is_object() ? stats.value("PrevLevelXP", 0LL) + stats.value("CurrentLevelXP", 0LL) : -1;
}

class WholeSessionTest : public ::testing::TestWithParam<SessionCase> {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder = FreshE2EFolder("orbitsnare-e2e-whole-session");
};

TEST_P(WholeSessionTest, TheBuiltInFirstSessionWinsItsFightsAndTheBackendHoldsWhatTheyEarned) {
  const SessionCase& c = GetParam();
  // The game's clock starts at the wall clock's now and the backend tells the time by it, as in
  // the program.
  engine::EngineConfig config;
  config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  engine::Engine eng(config);
  engine::Application::SetPersistentDataPath(folder.string());
  auto service = E2EServiceIn(folder, std::make_shared<EngineTimeClock>());
  device::DeviceProfile phone;
  phone.androidId = "0123456789abcd21";
  phone.ar.supported = c.arSupported;
  phone.app.Value() = {{"email", "roundtrip@example.invalid"}, {"password", "Str0ng!pass"}, {"name", "RoundTrip"}};
  device::Device::Configure(phone);
  if (c.arChosen) game::PlayerPrefWrapper::SetBool(game::PersistentData::USE_AR_SCENE, *c.arChosen);

  std::string error;
  auto script = app::ChooseScenario("", engine::Assets::Root(), phone, true, error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(app::FightScenarioFile(engine::Assets::Root(), phone),
            engine::Assets::Root() + (c.virtualRoom ? "/Scenarios/fight-virtual-room.json" : "/Scenarios/fight.json"));
  app::RegisterMapTargets();
  app::RegisterFightTargets();
  app::RegisterTutorialSetups();
  game::BackendConnection::Connect(std::make_unique<backend::EmbeddedTransport>(service));
  game::RegisterGameScenes();
  engine::LogCapture log;
  eng.Boot("BootScene");
  scenario::Runner runner(eng, std::move(script->scenario), script->variables, script->meanings);

  // The session fights until its time is up; it is played here to the end of its second fight,
  // back on the map, where no report is under way. The first fight is the combat tutorial's, against
  // its own alien; the XP the backend holds as the second fight scene comes in: its kill is the only
  // pay after it.
  long long xpBeforeTheFights = -1;
  bool inVirtualRoom = false;
  bool backOnTheMap = false;  // from the first fight
  int fightsOver = 0;
  std::vector<game::AlienInstance> fought;  // each fight scene's choice of the backend's
  int offloaded = 0;  // as the backend answered the jail's offloads
  const auto over = game::GameplayEvents::OnFightOver().Connect([&](bool) { ++fightsOver; });
  const auto jailed = game::GameplayEvents::OnAliensOffloaded().Connect([&](int count) { offloaded += count; });
  const bool secondFightBack = eng.RunUntil(
      [&] {
        backOnTheMap = backOnTheMap || (fightsOver == 1 && !SceneLoader::IsSceneLoaded(SceneLoader::Scenes::ARScene) &&
                                        !SceneLoader::IsSceneLoaded(SceneLoader::Scenes::NonARScene));
        if (xpBeforeTheFights < 0 && backOnTheMap && SceneLoader::IsSceneLoaded(SceneLoader::Scenes::ARScene))
          xpBeforeTheFights = BackendXP(*service);
        inVirtualRoom = inVirtualRoom || SceneLoader::IsSceneLoaded(SceneLoader::Scenes::NonARScene);
        const auto& next = Mirror().Game.NextAlienToFightWith;
        if (next && (fought.empty() || fought.back().InstanceId != next->InstanceId)) fought.push_back(*next);
        return runner.Done() || (fightsOver == 2 && SceneLoader::GetActiveScene() == SceneLoader::Scenes::Map &&
                                 !SceneLoader::IsSceneLoaded(SceneLoader::Scenes::ARScene));
      },
      450);
  game::GameplayEvents::OnFightOver().Disconnect(over);
  game::GameplayEvents::OnAliensOffloaded().Disconnect(jailed);
  ASSERT_FALSE(runner.Failed()) << runner.Failure();
  ASSERT_TRUE(secondFightBack) << runner.Underway();
  eng.RunFrames(2);  // the round's last step sees the map
  EXPECT_TRUE(runner.TimeUp()) << "a whole round of the fights after the first was played";
  EXPECT_FALSE(runner.Failed()) << runner.Failure();
  EXPECT_EQ(inVirtualRoom, c.virtualRoom);

  ASSERT_EQ(fought.size(), 2u) << "each fight scene's start named its alien";
  fought.erase(fought.begin());  // the tutorial's scene: its own alien was fought instead
  // The next fight ends as the session's seeded draw said: in a catch or a kill.
  const auto& fights = game::FightLog::Fights();
  ASSERT_EQ(fights.size(), 2u);
  const bool nextCaught = fights[1].outcome.find("was caught") != std::string::npos;
  ASSERT_TRUE(nextCaught || fights[1].outcome.find("was killed") != std::string::npos) << fights[1].outcome;
  const game::AlienInstance& next = fought.front();
  ASSERT_GE(xpBeforeTheFights, 0);
  EXPECT_EQ(BackendXP(*service), xpBeforeTheFights + (nextCaught ? CatchXPOf(next.FriendlyId) : KillXPOf(next.FriendlyId)))
      << "the next fight is paid once";

  // Only an accepted end report counts a catch or a kill in the alien kind's encounters.
  const json encountered = BackendKey(*service, protocol::readonly_data::kEncounteredAliens);
  // The combat tutorial's catch was caught once and left the bag once, for the first hub's jail; the
  // next fight's catch is in the bag once.
  const json caught = BackendKey(*service, protocol::readonly_data::kCaughtAliens);
  ASSERT_EQ(caught.size(), nextCaught ? 1u : 0u) << caught.dump();
  if (nextCaught) EXPECT_EQ(caught[0].value("InstanceId", 0), next.InstanceId);
  int tutorialCatches = -1, killed = -1, caughtNext = -1;
  for (const auto& met : encountered) {
    if (met.value("FriendlyId", "") == "alien_cthulhu") tutorialCatches = met.value("CaughtCount", 0);
    if (met.value("FriendlyId", "") == next.FriendlyId) {
      killed = met.value("KilledCount", 0);
      caughtNext = met.value("CaughtCount", 0);
    }
  }
  if (next.FriendlyId == "alien_cthulhu") caughtNext -= tutorialCatches;
  EXPECT_EQ(tutorialCatches, next.FriendlyId == "alien_cthulhu" && nextCaught ? 2 : 1);
  EXPECT_EQ(offloaded, 1);
  EXPECT_EQ(killed, nextCaught ? 0 : 1) << next.FriendlyId;
  EXPECT_EQ(caughtNext, nextCaught ? 1 : 0) << next.FriendlyId;

  // The scanning tutorial plays only with AR.
  EXPECT_EQ(BackendKey(*service, protocol::readonly_data::kTutorialsPlayed),
            c.virtualRoom ? json::array({0, 1, 3, 4, 5}) : json::array({0, 1, 2, 3, 4, 5}));
  int poisonGuns = 0, heatGuns = 0;
  for (const auto& entry : Mirror().Inventory->InventoryItems) {
    poisonGuns += entry && entry->ItemTemplate && entry->ItemTemplate->FriendlyID == "weapon_poisongun";
    heatGuns += entry && entry->ItemTemplate && entry->ItemTemplate->FriendlyID == "weapon_heatgun";
  }
  EXPECT_EQ(poisonGuns, 1) << "the starter pack is paid once";
  EXPECT_EQ(heatGuns, 1) << "the first-fight reward is paid once";
  // Every tutorial the session asks for, on the map and in the fights, has its overlay.
  EXPECT_FALSE(log.ContainsPart("[TutorialManager] Cannot spawn tutorial"));

  const auto& mirror = Mirror();
  const auto& visited = mirror.Game.LastHubVisited;
  ASSERT_TRUE(visited) << "the hub visit was answered";
  const json hubs = BackendKey(*service, protocol::readonly_data::kVisitedHubs);
  EXPECT_NE(std::find(hubs.begin(), hubs.end(), json(visited->UniqueId)), hubs.end())
      << "the backend recorded the visit of " << visited->UniqueId << ": " << hubs.dump();

  // The walks' steps reached the backend: the map uploads them as a fight hides it (the first walk
  // is over by then; a round's walk goes on through its fight, and what it counts after the last
  // upload waits for the next), never more than the game counted.
  const json fitness = BackendKey(*service, protocol::readonly_data::kFitnessData);
  const long long uploaded = fitness.is_object() ? fitness.value("StepsTotal", 0LL) : 0;
  const auto& counted = mirror.Player.FitnessData();
  ASSERT_TRUE(counted);
  EXPECT_GT(uploaded, 100) << fitness.dump();
  EXPECT_LE(uploaded, counted->StepsTotal);
  eng.Quit();
}

INSTANTIATE_TEST_SUITE_P(Phones, WholeSessionTest,
                         ::testing::Values(SessionCase{"PhoneWithAR", true, std::nullopt, false},
                                           SessionCase{"PhoneWithoutAR", false, std::nullopt, true},
                                           SessionCase{"ARSwitchedOffInTheSettings", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
