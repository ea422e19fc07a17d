// A fight played over HTTP against the backend service on loopback while the fight's reports to
// the backend time out (1206, 1470) or lose their answers after the backend ran them. Whatever the
// network does, the backend records the fight's end once and pays for it once: the kill's XP once,
// a caught alien once in the bag; and the player always gets back to the map. The same holds for a
// new player's first fight, the combat tutorial, whose first-fight reward and report go wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "Scripts/Units/Weapons/Web.h"
#include "BackendMirror.h"
#include "E2EBackend.h"
#include "FightTargets.h"
#include "GameStart.h"
#include "ScenarioTargets.h"
#include "StarterGun.h"
#include "ar/Simulator.h"
#include "backend/HttpTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "helpers/AwaitedTransport.h"
#include "helpers/FaultyTransport.h"
#include "input/Devices.h"
#include "protocol/DataKeys.h"
#include "scenario/Runner.h"
#include "scenario/ScenarioFile.h"
#include "server/HttpServer.h"

namespace {

using game::ARFightController;
using game::InventoryItemType;
using Fault = FaultyTransport::Fault;
using nlohmann::json;

constexpr const char* kWebThrowable = "weapon_web_normal";
// Faults are planned and sends are counted under these function names. A name that the game does
// not call would leave its fault unspent, which the AllSpent checks report.
constexpr const char* kSceneStart = "OnARSceneStart";
constexpr const char* kFightStart = "OnARFightStart";
constexpr const char* kSceneEnd = "OnARSceneEnd";

// One entry of a case's fault list, handed field by field to the transport's Next. The error code
// stays 0 where the fault carries none, as with a lost answer; times lets one entry strike several
// sends in a row, so {kSceneEnd, Fault::TimeOutUnrun, 1470, 2} covers the first two end reports.
struct PlannedFault {
  const char* function;
  Fault fault;
  int errorCode = 0;
  int times = 1;
};

// What the backend holds of the player, read with the game's session, not from the game's copy.
struct BackendView {
  // Stays -1 when the backend could not be read, which keeps a failed read apart from a player
  // with 0 XP.
  long long totalXp = -1;
  int caught = 0;                        // bag entries of the fight's alien
  // Both stay 0 when the backend has no encounter entry for the kind.
  int killedCount = 0, caughtCount = 0;  // the alien kind's encounters
};

// One game on the HTTP backend, its frames stepped by the test: before each frame the calls in
// flight are awaited, so that game time never runs ahead of the network.
class HttpGame {
 public:
  // The folder, the phone and the transport are set before Boot, so the boot scene already runs
  // with them. Each HttpGame uses the same device ID; a second one on the same folder therefore
  // starts as the same phone, which the later start in the fault test relies on.
  HttpGame(const std::filesystem::path& folder, int port, bool tutorials = false) {
    engine::Application::SetPersistentDataPath(folder.string());
    device::DeviceProfile phone;
    phone.androidId = "0123456789abcd0f";
    device::Device::Configure(phone);
    backend::HttpTransportOptions http;
    http.port = port;
    // Calls pass from the awaited transport through the faulty one to HTTP. The faults sit inside
    // the wait, so a frame also waits for a call that is about to time out or lose its answer.
    auto faulty = std::make_unique<FaultyTransport>(std::make_unique<backend::HttpTransport>(http));
    // The handle is taken now because the transport is moved into the next one right after, and
    // from there into the connection.
    faults = faulty->Planned();
    auto awaited = std::make_unique<AwaitedTransport>(std::move(faulty));
    _calls = awaited->InFlight();
    game::BackendConnection::Connect(std::move(awaited));
    game::RegisterGameScenes();
    eng.Boot("BootScene");
    // Without the tutorials the first fight is the backend's, as before them.
    game::TutorialManager::Instance()->SetTutorialsEnabled(tutorials);
  }
  // The simulator's pose is global and would carry over into the next game, so it is cleared here,
  // before the engine quits.
  ~HttpGame() {
    ar::Simulator::ClearCameraPose();
    eng.Quit();
  }

  // Waiting in these tests has to go through this method or the helpers built on it. Stepping the
  // engine directly would let game time, and with it the client's timeouts, run on while an answer
  // is still on its way.
  void Frame() {
    _calls->WaitForAnswers();
    eng.Frame();
  }
  // The seconds are game time: each turn adds one frame's delta, so the limit is about seconds /
  // frameDelta frames however long the network takes. The condition is tested before each frame
  // and once more after the last, so a limit of 0 tests it once and runs no frame.
  bool Until(const std::function<bool()>& pred, double seconds) {
    for (double t = 0; t < seconds; t += engine::EngineConfig{}.frameDelta) {
      if (pred()) return true;
      Frame();
    }
    return pred();
  }
  void For(double seconds) {
    Until([] { return false; }, seconds);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  engine::Engine eng;
  // Shared with the transport that now belongs to the connection, so a test can plan faults and
  // read the send counts while the game runs.
  std::shared_ptr<FaultyTransport::Faults> faults;

 private:
  std::shared_ptr<AwaitedTransport::Calls> _calls;
};

// The XP depends on the outcome and on the tier that the title data gives the kind. An unknown
// kind yields -1 and not 0: the expected total then lies below the starting one, and the check
// fails instead of passing as a fight that paid nothing.
int XPOf(const std::string& friendlyId, game::ARFightResult::AlienFightResult result) {
  const auto& title = Mirror().Title;
  const auto* kind = title.AlienTitleData ? title.AlienTitleData->GetProperties(friendlyId) : nullptr;
  return kind ? title.GetXPForAlien(static_cast<int>(result), kind->AlienTier) : -1;
}

class FightReportFaultsTest : public ::testing::Test {
 protected:
  // Port 0 lets the system choose a free port, which the games then learn from http->Port(). The
  // service is kept beside the server so that the tests can also ask it directly.
  void SetUp() override {
    folder = FreshE2EFolder("orbitsnare-e2e-report-faults");
    service = E2EServiceIn(folder);
    http = std::make_unique<server::HttpServer>(*service, server::HttpServerOptions{"127.0.0.1", 0});
    http->Start();
  }
  void TearDown() override {
    // The server stops before the folder goes, so no request is served while the store's files are
    // being deleted.
    http->Stop();
    std::filesystem::remove_all(folder);
  }

  // Asks the service directly and not over HTTP. The read therefore never meets a planned fault,
  // uses none up and does not add to the send counts; it only borrows the game's title and session
  // ticket. The bag is matched by instance ID and the encounters by kind.
  BackendView ReadBackend(const game::AlienInstance& alien) {
    const auto& client = game::BackendConnection::Client();
    const auto answer = service->Handle(client.TitleId(), "GetUserReadOnlyData", client.SessionTicket(), "{}");
    BackendView view;
    EXPECT_EQ(answer.status, 200) << answer.body;
    if (answer.status != 200) return view;
    const json body = json::parse(answer.body);
    // Takes the answer either wrapped in a "data" envelope or bare.
    const json& data = body.contains("data") ? body["data"]["Data"] : body["Data"];
    // Each value is itself a string of JSON, hence the second parse. A key the player does not
    // have yet gives a null, and the loops below run over that zero times.
    const auto key = [&](const char* name) {
      return data.contains(name) ? json::parse(data[name]["Value"].get<std::string>()) : json();
    };
    const json stats = key(protocol::readonly_data::kPlayerStats);
    // The total is the sum of two stored parts: 300 and 45 make 345. The end of the fault test
    // adds up the same two from the game's own copy, so the figures can be compared.
    view.totalXp = stats.value("PrevLevelXP", 0LL) + stats.value("CurrentLevelXP", 0LL);
    // Entries are added up, not just looked for, so an alien put in the bag twice shows as 2.
    for (const auto& entry : key(protocol::readonly_data::kCaughtAliens))
      view.caught += entry.value("InstanceId", 0) == alien.InstanceId ? 1 : 0;
    for (const auto& entry : key(protocol::readonly_data::kEncounteredAliens))
      if (entry.value("FriendlyId", "") == alien.FriendlyId) {
        view.killedCount = entry.value("KilledCount", 0);
        view.caughtCount = entry.value("CaughtCount", 0);
      }
    return view;
  }

  // The runner moves along as frames are stepped, so the wait needs nothing but its Done. Done
  // alone does not mean success, since a failed script is done as well; Failed is asked too. The
  // map's manager is then awaited separately, as the script may end before that scene is up.
  void PlayToTheMap(HttpGame& game, const std::string& scenarioName) {
    auto parsed = scenario::LoadScenarioFile(engine::Assets::Root() + "/Scenarios/" + scenarioName + ".json");
    ASSERT_TRUE(parsed.scenario) << parsed.error;
    scenario::Runner runner(game.eng, *parsed.scenario,
                            {{"email", "netfighter@example.invalid"},
                             {"password", "Str0ng!pass"},
                             {"name", "NetFighter"},
                             {"weight", "70"},
                             {"height", "175"}});
    game.Until([&] { return runner.Done(); }, 300);
    ASSERT_TRUE(runner.Done() && !runner.Failed()) << runner.Failure();
    ASSERT_TRUE(game.Until([] { return static_cast<bool>(engine::FindObjectOfType<game::MapSceneManager>()); }, 30));
  }

  // A new player's first start, the rewards that hold the fight's items, the loadout; then the
  // map's way into a fight with the tutorials off, so that the backend chooses the alien.
  void ReachTheFight(HttpGame& game,
                     const std::vector<std::function<bool(const game::InventoryItemInstance&)>>& loadout,
                     const std::vector<std::vector<InventoryItemType>>& slots) {
    PlayToTheMap(game, "first-start");
    // A fatal assertion in a helper leaves only that helper. Without this check the method would
    // go on with a game that never reached the map; the callers of the other helpers check for the
    // same reason.
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(
        TakeTheFirstRewards([&](const std::function<bool()>& done, double seconds) { return game.Until(done, seconds); }));
    // loadout[i] goes into slots[i], so slots needs at least as many entries as loadout. The order
    // counts: Catch expects the beam to be the active gun when the fight starts.
    for (std::size_t i = 0; i < loadout.size(); ++i) {
      auto screen = game::InventoryScreen::ShowInventory(slots[i], 0);
      ASSERT_TRUE(screen);
      game.Frames(2);
      std::shared_ptr<game::InventoryItemInstance> item;
      for (const auto& entry : Mirror().Inventory->InventoryItems)
        if (entry->ItemTemplate && loadout[i](*entry)) item = entry;
      ASSERT_TRUE(item);
      // An item that is already equipped is left as it is.
      if (!item->IsEquipped) screen->EquipItem(*item);
      game.Frames(2);
      if (screen) screen->Close();
      ASSERT_TRUE(game.Until([] { return !game::InventoryUpdateSender::Instance()->IsDirty(); }, 30));
    }
    // Taken before the scene start is sent, so that a start which paid, or paid again when
    // re-sent, shows up against the reading made once the fight is on. Just the XP is used here,
    // so an empty alien will do.
    xpBeforeTheScene = ReadBackend({}).totalXp;

    ar::Simulator::SetCameraPose({{0.0f, 1.4f, 0.0f}, glm::quat(1, 0, 0, 0)});
    game::LoadSceneManager::Instance()->GoMapToAR();
    ASSERT_TRUE(game.Until(
        [&] {
          // With planned timeouts the answer comes only after the re-sends, and the 30 s of game
          // time have to cover those as well.
          fight = engine::FindObjectOfType<ARFightController>();
          return fight && fight->SceneStartAnswered();
        },
        30));
    ASSERT_TRUE(Mirror().Game.NextAlienToFightWith) << "the scene start's answer names the alien";
    alien = *Mirror().Game.NextAlienToFightWith;
    fight->OnFightEnd.Connect([&](bool, ARFightController::EndPageType, const std::string& endStatus,
                                  const std::string&, const std::string&, const std::function<void()>& action) {
      status = endStatus;
      backToMap = action;
    });
    engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.9f, 3.0f});
    game.Frames(2);
    ASSERT_TRUE(fight->FightHasStarted());
    ASSERT_TRUE(fight->Alien());
    ASSERT_EQ(fight->Alien()->AlienInstance().InstanceId, alien.InstanceId) << "the alien of the answer that came";
  }

  // The end page's button waits for the report's last answer (or its failure); it leads to the map.
  void BackToTheMap(HttpGame& game) {
    auto canvas = engine::FindObjectOfType<game::ARGameCanvasController>();
    ASSERT_TRUE(game.Until([&] { return canvas && canvas->EndPageButtonEnabled(); }, 30)) << "the report was answered";
    // The end handler filled this in when the fight ended; it is empty if that event never came.
    ASSERT_TRUE(backToMap);
    backToMap();
    ASSERT_TRUE(game.Until(
        [] {
          // Both scenes must be gone before the active scene is compared, since the way back
          // passes through the loading scene.
          return !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::ARScene) &&
                 !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::Loading);
        },
        30));
    EXPECT_EQ(game::SceneLoader::GetActiveScene(), game::SceneLoader::Scenes::Map);
  }

  std::filesystem::path folder;
  std::shared_ptr<server::Service> service;
  std::unique_ptr<server::HttpServer> http;
  engine::Ref<ARFightController> fight;
  // Held by value, so it can still be looked up in the bag after the game that fought it has quit.
  game::AlienInstance alien;
  long long xpBeforeTheScene = -1;
  std::string status;
  std::function<void()> backToMap;
};

enum class Ending { Kill, Catch };

// One way for the network to go wrong, with the ending the fight is played to. The faults are
// planned in list order, so two entries for the same function strike its first and second send.
struct FaultCase {
  const char* name;
  Ending ending;
  std::vector<PlannedFault> faults;
  int endReportsSent;  // the client re-sends a timed-out report, never one whose answer was lost
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// FaultCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// Adds the two ways to end a fight that ReachTheFight has begun. The loadout given there must suit
// the ending: a projectile gun for ShootDead, the beam and a web for Catch.
class FightReportFaults : public FightReportFaultsTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  // Taps of the projectile gun at the alien until it dies.
  void ShootDead(HttpGame& game) {
    const glm::vec2 middle{540.0f, 960.0f};
    // At 0.6 s after each release, 200 taps come to a little over 120 s of game time. An alien
    // that will not die thus fails the assertion below instead of holding up the test.
    for (int taps = 0; !fight->FightHasEnded() && taps < 200; ++taps) {
      input::Devices::TouchDown(1, middle);
      game.Frames(2);
      input::Devices::TouchUp(1);
      game.For(0.6);
    }
    ASSERT_TRUE(fight->FightHasEnded()) << "the alien died";
    EXPECT_EQ(status, ARFightController::ENDMESSAGE_ALIEN_KILLED_STATUS);
  }

  // The beam held on the alien until it is weakened, then a web flicked at it with a sure catch.
  void Catch(HttpGame& game) {
    auto player = engine::FindObjectOfType<game::PlayerEntity>();
    ASSERT_TRUE(player);
    auto beam = player->ActiveGun().As<game::ChargeableGun>();
    ASSERT_TRUE(beam) << "the beam is in the first slot";
    auto target = fight->Alien();
    const glm::vec2 middle{540.0f, 960.0f};
    // Each hold starts from a full charge and ends when the alien is weakened or the charge has
    // run down to 1. A round without success is repeated, up to 20 times, and the assertion after
    // the loop decides.
    for (int hold = 0; hold < 20 && !target->IsWeakened() && !fight->FightHasEnded(); ++hold) {
      ASSERT_TRUE(game.Until([&] { return beam->CurrentChargeValue() >= beam->MaxCharge(); }, 20));
      input::Devices::TouchDown(1, middle);
      game.Until([&] { return target->IsWeakened() || beam->CurrentChargeValue() <= 1.0f; }, 10);
      input::Devices::TouchUp(1);
      game.Frames(3);
    }
    ASSERT_TRUE(target->IsWeakened());
    // The web may be thrown a second after the weakening; 1.2 s leaves a margin.
    game.For(1.2);
    fight->SwapToThrowable(kWebThrowable);
    auto thrower = player->ActiveGun().As<game::ThrowableGun>();
    ASSERT_TRUE(thrower && thrower->Ammo());
    auto web = thrower->Ammo().As<game::Web>();
    ASSERT_TRUE(web);
    // Set on the web now in the hand, so after the swap. A chance below 1 could let the alien go
    // and leave no catch to report.
    web->SetCatchChance(1.0f);
    input::Devices::TouchDown(1, middle);
    ASSERT_TRUE(game.Until([&] { return thrower->IsDragging(); }, 2));
    glm::vec2 finger = middle;
    for (int i = 0; i < 20; ++i) {
      // Twenty frames of 0.45 make a slow flick of 9 in all; the move starts only after the hold
      // has picked up the web.
      finger.y += 0.45f;
      input::Devices::TouchMove(1, finger);
      game.Frames(1);
    }
    input::Devices::TouchUp(1);
    ASSERT_TRUE(game.Until([&] { return fight->FightHasEnded(); }, 10)) << "the web reached the alien";
    EXPECT_EQ(status, ARFightController::ENDMESSAGE_ALIEN_CAUGHT_STATUS);
  }
};

// The expected sends follow from the faults on the end report. Two timeouts and the send that is
// answered make 3, whether they are two entries or one entry with times 2. After a lost answer
// nothing is sent again, so that gives 1. With TimeOutAfterRun the backend runs the same report on
// each of the three sends, which is where a second payment would show; with TimeOutUnrun it runs
// just the last.
const FaultCase kFaultCases[] = {
    {"KillWithTimeOutsAfterTheBackendRanEachReport",
     Ending::Kill,
     {{kSceneStart, Fault::TimeOutAfterRun, 1206},
      {kFightStart, Fault::TimeOutAfterRun, 1470},
      {kSceneEnd, Fault::TimeOutAfterRun, 1206},
      {kSceneEnd, Fault::TimeOutAfterRun, 1470}},
     3},
    {"KillWithTimeOutsBeforeTheBackendRanTheReports",
     Ending::Kill,
     {{kSceneStart, Fault::TimeOutUnrun, 1470},
      {kFightStart, Fault::TimeOutUnrun, 1206},
      {kSceneEnd, Fault::TimeOutUnrun, 1470, 2}},
     3},
    {"KillWithTheEndReportsAnswerLost", Ending::Kill, {{kSceneEnd, Fault::AnswerLost}}, 1},
    {"CatchWithTimeOutsAfterTheBackendRanTheEndReport",
     Ending::Catch,
     {{kSceneEnd, Fault::TimeOutAfterRun, 1470}, {kSceneEnd, Fault::TimeOutAfterRun, 1206}},
     3},
    {"CatchWithTheEndReportsAnswerLost", Ending::Catch, {{kSceneEnd, Fault::AnswerLost}}, 1},
};

TEST_P(FightReportFaults, TheFightsEndIsRecordedAndPaidOnceAndThePlayerGetsBackToTheMap) {
  const FaultCase& c = GetParam();
  // Declared outside the block because the later start is compared with it after the first game
  // has been destroyed. The block ends that game before the second one boots in the same folder.
  BackendView after;
  {
    HttpGame game(folder, http->Port());
    // Planned before the game reaches the fight, as some cases strike the scene start and the
    // fight start. Faults are bound to function names, so the sign-up and the equips before them
    // pass untouched.
    for (const auto& f : c.faults) game.faults->Next(f.function, f.fault, f.errorCode, f.times);
    if (c.ending == Ending::Kill) {
      ReachTheFight(game, {[](const auto& entry) {
                      return entry.ItemTemplate->InventoryItemType == InventoryItemType::Projectile;
                    }},
                    {{InventoryItemType::Chargeable, InventoryItemType::Projectile, InventoryItemType::Melee}});
    } else {
      ReachTheFight(
          game,
          {[](const auto& entry) { return entry.ItemTemplate->InventoryItemType == InventoryItemType::Chargeable; },
           [](const auto& entry) { return entry.ItemTemplate->FriendlyID == kWebThrowable; }},
          {{InventoryItemType::Chargeable, InventoryItemType::Projectile, InventoryItemType::Melee},
           {InventoryItemType::Potion, InventoryItemType::Throwable}});
    }
    if (HasFatalFailure()) return;
    // Read with the fight already running, so the difference to the reading after it comes from
    // the fight's end and not from its start.
    const BackendView before = ReadBackend(alien);
    EXPECT_EQ(before.totalXp, xpBeforeTheScene) << "the scene start pays nothing, re-sent or not";
    if (c.ending == Ending::Kill)
      ShootDead(game);
    else
      Catch(game);
    if (HasFatalFailure()) return;
    BackToTheMap(game);
    if (HasFatalFailure()) return;
    // Without this a case could pass although the network never failed.
    EXPECT_TRUE(game.faults->AllSpent()) << "every planned fault happened";
    EXPECT_EQ(game.faults->Sent(kSceneEnd), c.endReportsSent);

    after = ReadBackend(alien);
    if (c.ending == Ending::Kill) {
      // The sum is exact: a kill worth 50 on top of 100 has to give 150. A report paid on two of
      // its sends would give 200, and one that was never recorded 100.
      EXPECT_EQ(after.totalXp, before.totalXp + XPOf(alien.FriendlyId, game::ARFightResult::ALIEN_KILLED))
          << "the kill is paid once";
      EXPECT_EQ(after.killedCount, before.killedCount + 1) << "the fight's end is recorded once";
      // A killed alien must not turn up in the bag either.
      EXPECT_EQ(after.caught, 0);
    } else {
      EXPECT_EQ(after.totalXp, before.totalXp + XPOf(alien.FriendlyId, game::ARFightResult::ALIEN_CAUGHT))
          << "the catch is paid once";
      EXPECT_EQ(after.caughtCount, before.caughtCount + 1) << "the fight's end is recorded once";
      EXPECT_EQ(after.caught, 1) << "the alien is in the bag once";
    }
  }
  // A lost answer leaves the game's copy behind the backend until the next start, which shows what
  // the backend paid, once.
  HttpGame later(folder, http->Port());
  // Same folder, phone and account but a fresh transport with no faults planned, so the game fills
  // its copy from the backend undisturbed.
  PlayToTheMap(later, "later-start");
  if (HasFatalFailure()) return;
  const auto& stats = Mirror().Player.PlayerStats();
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->PrevLevelXP + stats->CurrentLevelXP, after.totalXp);
  const auto& bag = Mirror().Player.CaughtAliens();
  // A missing bag counts as 0, which is what the kill cases expect.
  const auto inBag =
      bag ? std::count_if(bag->begin(), bag->end(), [&](const auto& a) { return a.InstanceId == alien.InstanceId; })
          : 0;
  EXPECT_EQ(inBag, after.caught);
}

// The case names become part of the test names in place of an index, so a single case can be
// picked by a filter. GoogleTest accepts letters, digits and underscores there, and the names must
// be unique.
INSTANTIATE_TEST_SUITE_P(OverHttp, FightReportFaults, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new player's first fight, the combat tutorial, over HTTP: the first-fight reward times out once
// after the backend ran it and the tutorial fight's report loses its answer. The reward is asked
// again and answered without paying twice, the report's end button still comes on, and the player
// is back on the map with the tutorial's alien caught once and one heat gun on the backend.
TEST_F(FightReportFaultsTest, TheCombatTutorialsRewardAndReportArePaidOnceOverHttp) {
  app::RegisterMapTargets();
  app::RegisterFightTargets();
  // Tutorials stay on here, unlike in the other test, because the combat tutorial is the fight
  // under test.
  HttpGame game(folder, http->Port(), true);
  auto script = std::move(*ShippedScenario({"first-start"}).scenario);
  // The parts are appended in playing order to a single script, so one runner carries the new
  // player from the first start through the fight.
  for (const char* part : {"starter-pack-tutorial", "first-equip-tutorial", "first-fight"})
    scenario::Append(script, std::move(*ShippedScenario({part}).scenario));
  scenario::Runner runner(game.eng, std::move(script),
                          {{"email", "nettutored@example.invalid"},
                           {"password", "Str0ng!pass"},
                           {"name", "NetTutored"},
                           {"weight", "70"},
                           {"height", "175"}});
  // Stops at the moment the combat tutorial begins, or when the script ends early. The runner
  // being done at this point means it never got as far as the tutorial, which the next assertion
  // reports with its reason.
  ASSERT_TRUE(game.Until(
      [&] { return runner.Done() || game::TutorialManager::Instance()->IsTutorialPlaying(game::TutorialID::Combat); }, 600))
      << runner.Underway();
  ASSERT_FALSE(runner.Done()) << runner.Failure();
  // Planned only now, so that an earlier call of the same function cannot use up the fault meant
  // for the first-fight reward.
  game.faults->Next("GrantSpecialReward", Fault::TimeOutAfterRun, 1470);
  game.faults->Next(kSceneEnd, Fault::AnswerLost);
  ASSERT_TRUE(game.Until([&] { return runner.Done(); }, 600)) << runner.Underway();
  ASSERT_FALSE(runner.Failed()) << runner.Failure();
  EXPECT_TRUE(game.faults->AllSpent()) << "every planned fault happened";
  EXPECT_EQ(game.faults->Sent(kSceneEnd), 1);

  const auto& client = game::BackendConnection::Client();
  // Asked of the service directly while the game is still alive, since the session ticket comes
  // from its connection.
  const auto data = json::parse(service->Handle(client.TitleId(), "GetUserReadOnlyData", client.SessionTicket(), "{}").body);
  const json& keys = data.contains("data") ? data["data"]["Data"] : data["Data"];
  const json caught = json::parse(keys[protocol::readonly_data::kCaughtAliens]["Value"].get<std::string>());
  // The whole bag must hold one alien, so a second entry of any kind fails as well.
  ASSERT_EQ(caught.size(), 1u) << caught.dump();
  EXPECT_EQ(caught[0].value("FriendlyId", ""), "alien_cthulhu");
  const auto inventory = json::parse(service->Handle(client.TitleId(), "GetInventoryItems", client.SessionTicket(), "{}").body);
  const json& items = inventory.contains("data") ? inventory["data"]["Items"] : inventory["Items"];
  int heatGuns = 0;
  // Amounts are added over the matching entries, so a reward paid twice shows as 2 whether it came
  // as a second entry or as a larger amount.
  for (const auto& item : items)
    if (item.value("Id", "") == "cat-weapon_heatgun") heatGuns += item.value("Amount", 0);
  EXPECT_EQ(heatGuns, 1) << "the first-fight reward is paid once";
}

}  // namespace
