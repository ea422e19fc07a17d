// Seeded long sessions as the main job plays them, in-process on the embedded backend and the game's
// clock: past its tutorials, a first start's rounds catch aliens, offload them at hubs' jails
// (walking there), take tasks in task rooms and claim the rewards of those complete; a later start
// plays the same rounds after its log-in. What counts is what the backend holds afterwards, each
// thing once: every catch counted once in the alien kinds' encounters, every offloaded alien in one
// jail and out of the bag, every claim paid once and its task gone.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Autoplay.h"
#include "BackendMirror.h"
#include "E2EBackend.h"
#include "FightTargets.h"
#include "KeenFight.h"
#include "ScenarioTargets.h"
#include "Scripts/AR/FightLog.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "protocol/DataKeys.h"
#include "scenario/Runner.h"
#include "server/Database.h"
#include "server/PlayerStore.h"

namespace {

using nlohmann::json;
using game::SceneLoader;

constexpr std::uint32_t kSeed = 5;
constexpr double kAtMostSeconds = 3600.0;

// Counts the cloud functions the backend answered with success, by name.
class CountingTransport final : public backend::Transport {
 public:
  explicit CountingTransport(std::unique_ptr<backend::Transport> inner) : _inner(std::move(inner)) {}

  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    const json body = json::parse(request.body, nullptr, false);
    const std::string function = body.is_object() ? body.value("FunctionName", "") : "";
    _inner->Send(std::move(request), [this, function, done = std::move(done)](backend::WireAnswer answer) {
      if (!function.empty() && answer.status == 200) ++answered[function];
      done(std::move(answer));
    });
  }

  std::map<std::string, int> answered;

 private:
  std::unique_ptr<backend::Transport> _inner;
};

// The aliens in the jails of the hubs the player uses, as the backend's store keeps them.
int JailedOnTheBackend(const std::filesystem::path& folder, const std::string& playerId, const json& hubs) {
  server::Database db((folder / "backend.sqlite3").string());
  auto read = db.Begin();
  auto account = db.Prepare("SELECT id FROM accounts WHERE player_id = ?");
  account.Bind(1, playerId);
  if (!account.Step()) return -1;
  const server::PlayerStore player(db, account.Int(0),
                                   std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()));
  int jailed = 0;
  for (const auto& hub : hubs) {
    const auto record = player.State("Hub/" + hub.get<std::string>());
    if (!record) continue;
    for (const char* tier : {"NumTierOneAlien", "NumTierTwoAlien", "NumTierThreeAlien"}) jailed += record->value(tier, 0);
  }
  return jailed;
}

// The fights of the run (its engine's) that ended in a catch.
int CaughtInTheRun() {
  int caught = 0;
  for (const auto& fight : game::FightLog::Fights()) caught += fight.outcome.find(" was caught") != std::string::npos;
  return caught;
}

// One start of the game on the folder's installation and the shared backend, as the main job plays
// it: the engine on the game's clock, the built-in scenario, the keen players; the backend's
// successful cloud functions counted, and the aliens the backend took into jails.
class Start {
 public:
  Start(const std::filesystem::path& folder, const std::shared_ptr<server::Service>& service, bool first) {
    engine::EngineConfig config;
    config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    config.seed = kSeed;
    eng = std::make_unique<engine::Engine>(config);
    log = std::make_unique<engine::LogCapture>();
    engine::Application::SetPersistentDataPath(folder.string());
    device::DeviceProfile phone;
    phone.androidId = "0123456789abcd55";
    phone.app.Value() = {{"email", "long@example.invalid"}, {"password", "Str0ng!pass"}, {"name", "Longer"}};
    device::Device::Configure(phone);
    std::string error;
    auto script = app::ChooseScenario("", engine::Assets::Root(), phone, first, error);
    EXPECT_TRUE(script) << error;
    app::RegisterMapTargets();
    app::RegisterFightTargets();
    app::RegisterTutorialSetups();
    app::RegisterKeenFighter();
    auto transport = std::make_unique<CountingTransport>(std::make_unique<backend::EmbeddedTransport>(service));
    counting = transport.get();
    game::BackendConnection::Connect(std::move(transport));
    game::RegisterGameScenes();
    eng->Boot("BootScene");
    runner = std::make_unique<scenario::Runner>(*eng, std::move(script->scenario), script->variables, script->meanings);
    jailing = game::GameplayEvents::OnAliensOffloaded().Subscribe([this](int count) {
      offloaded += count;
      ++offloads;
    });
  }
  ~Start() {
    if (eng) eng->Quit();
  }

  int Answered(const std::string& function) const {
    const auto it = counting->answered.find(function);
    return it == counting->answered.end() ? 0 : it->second;
  }
  int Caught() const { return CaughtInTheRun(); }
  // Plays until done holds with the player on the map (or the time runs out); then the player stops
  // and the calls under way are answered. The scenario's failure or what it was at, or empty.
  std::string PlayUntil(const std::function<bool()>& done, double seconds) {
    const bool played = eng->RunUntil(
        [&] {
          return runner->Done() || (done() && SceneLoader::GetActiveScene() == SceneLoader::Scenes::Map &&
                                    !SceneLoader::IsSceneLoaded(SceneLoader::Scenes::ARScene));
        },
        seconds);
    std::string why = runner->Failed() ? runner->Failure()
                      : runner->Done() ? "the scenario ended: " + runner->Ending()
                      : !played        ? "not yet after " + std::to_string(static_cast<int>(seconds)) + " s: " + runner->Underway()
                                       : std::string{};
    runner.reset();
    eng->RunFor(5.0);
    return why;
  }

  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::LogCapture> log;
  std::unique_ptr<scenario::Runner> runner;
  CountingTransport* counting = nullptr;
  int offloaded = 0, offloads = 0;
  engine::Connection jailing;
};

// What the backend holds after the player's starts, each thing once: the catches counted once, the
// aliens offloaded all in the jails of the player's hubs, the bag and the task list the game's.
void ExpectTheBackendHoldsEachOnce(server::Service& service, const std::filesystem::path& folder, int caught,
                                   int offloaded) {
  int caughtOnTheBackend = 0;
  for (const auto& met : BackendKey(service, protocol::readonly_data::kEncounteredAliens))
    caughtOnTheBackend += met.value("CaughtCount", 0);
  EXPECT_EQ(caughtOnTheBackend, caught);
  const json hubs = BackendKey(service, protocol::readonly_data::kVisitedHubs);
  EXPECT_EQ(JailedOnTheBackend(folder, *game::PersistentData().PlayFabPlayerId(), hubs), offloaded) << hubs.dump();
  std::vector<long long> bag, bagInTheGame;
  for (const auto& alien : BackendKey(service, protocol::readonly_data::kCaughtAliens))
    bag.push_back(alien.value("InstanceId", 0LL));
  for (const auto& alien : Mirror().Player.CaughtAliens().value_or(std::vector<game::AlienInstance>{}))
    bagInTheGame.push_back(alien.InstanceId);
  EXPECT_EQ(bag, bagInTheGame);
  // A claimed task leaves the list once paid.
  std::vector<int> listed, listedInTheGame;
  for (const auto& task : BackendKey(service, protocol::readonly_data::kTaskData).value("ActiveTasks", json::array()))
    listed.push_back(task.value("Id", 0));
  for (const auto& task : Mirror().Player.TaskData()->ActiveTasks.value_or(std::vector<game::ActiveTaskData>{}))
    listedInTheGame.push_back(task.Id);
  EXPECT_EQ(listed, listedInTheGame);
}

class LongSessionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    service.reset();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder = FreshE2EFolder("orbitsnare-e2e-long-session");
  std::shared_ptr<server::Service> service = E2EServiceIn(folder, std::make_shared<EngineTimeClock>(), kSeed);
};

TEST_F(LongSessionTest, ARoundsSessionCatchesOffloadsAndClaimsAndTheBackendHoldsEachOnce) {
  // Played until a round after the first fight has caught an alien and a later one offloaded it,
  // and a task's reward was claimed.
  Start first(folder, service, true);
  ASSERT_EQ(first.PlayUntil([&] { return first.Caught() >= 2 && first.offloads >= 2 && first.Answered("ResolveTask") >= 1; },
                            kAtMostSeconds),
            "")
      << "caught " << first.Caught() << ", " << first.offloads << " offloads, " << first.Answered("ResolveTask")
      << " claims";
  EXPECT_EQ(first.Answered("OnHubAlienOffload"), first.offloads);
  EXPECT_FALSE(first.log->ContainsPart("[Task claim] - there was an error"));
  ExpectTheBackendHoldsEachOnce(*service, folder, first.Caught(), first.offloaded);
}

// A first start that ends with a round's catch still in the bag: the later start, after its log-in,
// plays the same rounds, offloads it, fights and claims.
TEST_F(LongSessionTest, TheLaterStartOffloadsWhatTheFirstLeftInTheBagFightsAndClaims) {
  int caught = 0, offloaded = 0;
  {
    Start first(folder, service, true);
    ASSERT_EQ(first.PlayUntil([&] { return first.Caught() >= 2 && first.offloads == 1; }, kAtMostSeconds), "")
        << "caught " << first.Caught() << ", " << first.offloads << " offloads";
    caught += first.Caught();
    offloaded += first.offloaded;
  }
  Start later(folder, service, false);
  int wins = 0;
  const auto won = game::GameplayEvents::OnFightOver().Subscribe([&](bool win) { wins += win; });
  ASSERT_EQ(later.PlayUntil([&] { return later.offloads >= 1 && wins >= 1 && later.Answered("ResolveTask") >= 1; },
                            kAtMostSeconds),
            "")
      << later.offloads << " offloads, " << wins << " fights won, " << later.Answered("ResolveTask") << " claims";
  caught += later.Caught();
  offloaded += later.offloaded;
  ExpectTheBackendHoldsEachOnce(*service, folder, caught, offloaded);
}

}  // namespace
