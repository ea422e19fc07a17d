// The backend restarts under a running game, as orbitsnare-backend does when its process is started
// again on the same store, while the built-in first session walks: after the first fitness upload
// and before the hub visit. Whether the new process kept the session key (the key file beside the
// store) or came up with another one (the game must then log in again by itself and send again
// what was refused), the backend holds every step the walks counted and the hub visit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "Autoplay.h"
#include "BuiltInSession.h"
#include "E2EBackend.h"
#include "FightTargets.h"
#include "ScenarioTargets.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Player/FitnessData.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "protocol/DataKeys.h"
#include "scenario/Runner.h"
#include "server/SessionKeyFile.h"

namespace {

using nlohmann::json;
using game::SceneLoader;

// Every call goes to the service that runs now; the test replaces it as a restart does.
class RestartableTransport final : public backend::Transport {
 public:
  explicit RestartableTransport(std::shared_ptr<server::Service>& service) : _service(service) {}
  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    const bool upload = request.operation == "ExecuteFunction" &&
                        request.body.find("\"UpdateFitnessData\"") != std::string::npos;
    backend::EmbeddedTransport(_service).Send(std::move(request), [&, upload, done](backend::WireAnswer answer) {
      if (upload && answer.status == 200) ++uploadsAnswered;
      done(std::move(answer));
    });
  }
  int uploadsAnswered = 0;

 private:
  std::shared_ptr<server::Service>& _service;
};

struct RestartCase {
  const char* name;
  bool keyKept;  // the restarted service signs with the key of the file beside the store
};
void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name; }

class BackendRestartTest : public ::testing::TestWithParam<RestartCase> {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::shared_ptr<server::Service> Start(bool keyFromTheFile) {
    server::ServiceOptions options;
    options.clock = std::make_shared<EngineTimeClock>();
    options.databasePath = (folder / "backend.sqlite3").string();
    options.contentDir = engine::Assets::Root();
    options.passwordCost = server::PasswordCost::Minimal;
    if (keyFromTheFile) {
      const auto key = server::LoadOrCreateSessionKey(options.databasePath);
      EXPECT_EQ(key.error, "");
      options.sessionKey = key.keyHex;
    }
    return std::make_shared<server::Service>(options);
  }
  // One of the backend's read-only keys for the game's player, as the backend holds it.
  json BackendKey(const char* key) {
    const auto answer = service->Handle(title, "GetUserReadOnlyData", ticket, json{{"Keys", {key}}}.dump());
    EXPECT_EQ(answer.status, 200) << answer.body;
    if (answer.status != 200) return nullptr;
    const json body = json::parse(answer.body);
    const json& data = body.contains("data") ? body["data"]["Data"] : body["Data"];
    return data.contains(key) ? json::parse(data[key]["Value"].get<std::string>()) : json();
  }

  std::filesystem::path folder = FreshE2EFolder("orbitsnare-e2e-backend-restart");
  std::shared_ptr<server::Service> service;
  std::string title, ticket;  // the game's session, kept past its end
};

TEST_P(BackendRestartTest, TheBackendHoldsEveryStepAndTheHubVisit) {
  engine::EngineConfig config;
  config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  engine::Engine eng(config);
  engine::LogCapture log;
  engine::Application::SetPersistentDataPath(folder.string());
  service = Start(true);
  std::string error;
  auto script = BuiltInFirstSession("0123456789abcd37", "restart@example.invalid", "Restart", error);
  ASSERT_TRUE(script) << error;
  auto transport = std::make_unique<RestartableTransport>(service);
  RestartableTransport* calls = transport.get();
  game::BackendConnection::Connect(std::move(transport));
  game::RegisterGameScenes();
  eng.Boot("BootScene");
  scenario::Runner runner(eng, std::move(script->scenario), script->variables, script->meanings);

  // Restarted as the first upload of the walk is answered, before the hub is visited.
  ASSERT_TRUE(eng.RunUntil([&] { return runner.Done() || calls->uploadsAnswered > 0; }, 300)) << runner.Underway();
  ASSERT_FALSE(runner.Done()) << runner.Failure();
  auto& mirror = *game::LocalDataStorage::Instance()->ServerData;
  ASSERT_FALSE(mirror.Game.LastHubVisited) << "the restart must come before the visit";
  service.reset();
  service = Start(GetParam().keyKept);

  // Played on until the hub was visited and the next fight began; then the game quits, sending what
  // waits at once, the counts of the walks among it.
  const bool fighting = eng.RunUntil(
      [&] { return runner.Done() || (mirror.Game.LastHubVisited && SceneLoader::IsSceneLoaded(SceneLoader::Scenes::ARScene)); },
      300);
  ASSERT_FALSE(runner.Failed()) << runner.Failure();
  ASSERT_TRUE(fighting) << runner.Underway();
  EXPECT_EQ(log.ContainsPart("[Session] The backend ended the session: logging in again"), !GetParam().keyKept);
  const std::string visited = mirror.Game.LastHubVisited->UniqueId;
  ASSERT_TRUE(mirror.Player.FitnessData());
  const game::FitnessData counted = *mirror.Player.FitnessData();
  EXPECT_GT(counted.StepsTotal, 100);
  const auto& client = game::BackendConnection::Client();
  title = client.TitleId();
  ticket = client.SessionTicket();
  eng.Quit();

  const json hubs = BackendKey(protocol::readonly_data::kVisitedHubs);
  EXPECT_NE(std::find(hubs.begin(), hubs.end(), json(visited)), hubs.end()) << hubs.dump();
  const json fitness = BackendKey(protocol::readonly_data::kFitnessData);
  ASSERT_TRUE(fitness.is_object()) << fitness.dump();
  EXPECT_EQ(fitness.value("StepsTotal", 0), counted.StepsTotal) << fitness.dump();
  EXPECT_EQ(fitness.value("DistanceTotal", 0), counted.DistanceTotal) << fitness.dump();
}

INSTANTIATE_TEST_SUITE_P(Keys, BackendRestartTest,
                         ::testing::Values(RestartCase{"KeyKeptBesideTheStore", true},
                                           RestartCase{"AnotherKey", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
