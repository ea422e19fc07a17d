// A seeded long first session as the main job plays it, in-process on the embedded backend and the
// game's clock: past its tutorials, the rounds catch aliens, offload them at hubs' jails (walking
// there), take tasks in task rooms and claim the rewards of those complete. What counts is what the
// backend holds afterwards, each thing once: every catch counted once in the alien kinds'
// encounters, every offloaded alien in one jail and out of the bag, every claim paid once and its
// task gone.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Autoplay.h"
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

json BackendKey(server::Service& service, const char* key) {
  const auto& client = game::BackendConnection::Client();
  const auto answer = service.Handle(client.TitleId(), "GetUserReadOnlyData", client.SessionTicket(),
                                     json{{"Keys", {key}}}.dump());
  EXPECT_EQ(answer.status, 200) << answer.body;
  if (answer.status != 200) return nullptr;
  const json body = json::parse(answer.body);
  const json& data = body.contains("data") ? body["data"]["Data"] : body["Data"];
  return data.contains(key) ? json::parse(data[key]["Value"].get<std::string>()) : json();
}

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

game::ServerData& Mirror() { return *game::LocalDataStorage::Instance()->ServerData; }

// The fights of the process from the one numbered `from` on that ended in a catch.
int CaughtSince(std::size_t from) {
  int caught = 0;
  const auto& fights = game::FightLog::Fights();
  for (std::size_t i = from; i < fights.size(); ++i) caught += fights[i].outcome.find(" was caught") != std::string::npos;
  return caught;
}

TEST(LongSessionTest, ARoundsSessionCatchesOffloadsAndClaimsAndTheBackendHoldsEachOnce) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-long-session");
  engine::EngineConfig config;
  config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  config.seed = kSeed;
  engine::Engine eng(config);
  engine::Application::SetPersistentDataPath(folder.string());
  auto service = E2EServiceIn(folder, std::make_shared<EngineTimeClock>(), kSeed);
  device::DeviceProfile phone;
  phone.androidId = "0123456789abcd55";
  phone.app.Value() = {{"email", "long@example.invalid"}, {"password", "Str0ng!pass"}, {"name", "Longer"}};
  device::Device::Configure(phone);
  std::string error;
  auto script = app::ChooseScenario("", engine::Assets::Root(), phone, true, error);
  ASSERT_TRUE(script) << error;
  app::RegisterMapTargets();
  app::RegisterFightTargets();
  app::RegisterTutorialSetups();
  app::RegisterKeenFighter();
  auto transport = std::make_unique<CountingTransport>(std::make_unique<backend::EmbeddedTransport>(service));
  const CountingTransport* counting = transport.get();
  game::BackendConnection::Connect(std::move(transport));
  game::RegisterGameScenes();
  engine::LogCapture log;
  eng.Boot("BootScene");
  auto runner = std::make_unique<scenario::Runner>(eng, std::move(script->scenario), script->variables, script->meanings);

  const std::size_t fightsBefore = game::FightLog::Fights().size();  // the process's earlier sessions'
  const auto caught = [&] { return CaughtSince(fightsBefore); };
  // Played until a round after the first fight has caught an alien and a later one offloaded it,
  // and a task's reward was claimed, the player on the map; then the player stops and the calls
  // under way are answered.
  int offloaded = 0, offloads = 0;
  const auto jailed = game::GameplayEvents::OnAliensOffloaded().Connect([&](int count) {
    offloaded += count;
    ++offloads;
  });
  const auto claimed = [&] {
    const auto it = counting->answered.find("ResolveTask");
    return it == counting->answered.end() ? 0 : it->second;
  };
  const bool played = eng.RunUntil(
      [&] {
        return runner->Done() || (caught() >= 2 && offloads >= 2 && claimed() >= 1 &&
                                  SceneLoader::GetActiveScene() == SceneLoader::Scenes::Map &&
                                  !SceneLoader::IsSceneLoaded(SceneLoader::Scenes::ARScene));
      },
      kAtMostSeconds);
  ASSERT_FALSE(runner->Failed()) << runner->Failure();
  ASSERT_TRUE(played) << "caught " << caught() << ", " << offloads << " offloads, " << claimed() << " claims; "
                      << runner->Underway();
  EXPECT_FALSE(runner->Done()) << runner->Ending();
  runner.reset();
  eng.RunFor(5.0);
  game::GameplayEvents::OnAliensOffloaded().Disconnect(jailed);

  // Each catch is counted once.
  int caughtOnTheBackend = 0;
  for (const auto& met : BackendKey(*service, protocol::readonly_data::kEncounteredAliens))
    caughtOnTheBackend += met.value("CaughtCount", 0);
  EXPECT_EQ(caughtOnTheBackend, caught());
  // Each offloaded alien is in one jail and out of the bag: the bag the backend holds is the game's.
  EXPECT_EQ(counting->answered.at("OnHubAlienOffload"), offloads);
  const json hubs = BackendKey(*service, protocol::readonly_data::kVisitedHubs);
  EXPECT_EQ(JailedOnTheBackend(folder, *game::PersistentData().PlayFabPlayerId(), hubs), offloaded) << hubs.dump();
  std::vector<long long> bag, bagInTheGame;
  for (const auto& alien : BackendKey(*service, protocol::readonly_data::kCaughtAliens))
    bag.push_back(alien.value("InstanceId", 0LL));
  for (const auto& alien : Mirror().Player.CaughtAliens().value_or(std::vector<game::AlienInstance>{}))
    bagInTheGame.push_back(alien.InstanceId);
  EXPECT_EQ(bag, bagInTheGame);
  // Each claim is paid once: the claimed tasks are gone from the backend's list, which is the game's.
  const json tasks = BackendKey(*service, protocol::readonly_data::kTaskData);
  std::vector<int> listed, listedInTheGame;
  for (const auto& task : tasks.value("ActiveTasks", json::array())) listed.push_back(task.value("Id", 0));
  for (const auto& task : Mirror().Player.TaskData()->ActiveTasks.value_or(std::vector<game::ActiveTaskData>{}))
    listedInTheGame.push_back(task.Id);
  EXPECT_EQ(listed, listedInTheGame);
  EXPECT_FALSE(log.ContainsPart("[Task claim] - there was an error"));
  eng.Quit();
  std::filesystem::remove_all(folder);
}

}  // namespace
