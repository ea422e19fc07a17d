// A new player's first session and a returning player's second, as the game runs them: the real
// scenes, the embedded backend with the shipped content, the scripted player of content/Scenarios.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Scenes/GameScenes.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "backend/EmbeddedTransport.h"
#include "backend/HttpTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "helpers/AwaitedTransport.h"
#include "scenario/RunScenario.h"
#include "scenario/Runner.h"
#include "scenario/ScenarioFile.h"
#include "server/HttpServer.h"
#include "server/Service.h"

namespace {

class FirstSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("orbitsnare-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::shared_ptr<server::Service> Service() {
    server::ServiceOptions options;
    options.databasePath = (folder / "backend.sqlite3").string();
    options.contentDir = engine::Assets::Root();
    options.passwordCost = server::PasswordCost::Minimal;
    return std::make_shared<server::Service>(options);
  }

  // One start of the game on this installation, played by the scenario; returns the failure, if any.
  // With an HTTP port the game reaches its backend over loopback, else in-process.
  std::string Start(const std::string& scenarioName, std::string* playerId, int httpPort = 0) {
    engine::Engine eng;
    engine::Application::SetPersistentDataPath(folder.string());
    device::DeviceProfile phone;
    phone.androidId = "0123456789abcdef";
    device::Device::Configure(phone);
    std::shared_ptr<AwaitedTransport::Calls> httpCalls;
    if (httpPort) {
      backend::HttpTransportOptions http;
      http.port = httpPort;
      auto transport = std::make_unique<AwaitedTransport>(std::make_unique<backend::HttpTransport>(http));
      httpCalls = transport->InFlight();
      game::BackendConnection::Connect(std::move(transport));
    } else {
      game::BackendConnection::Connect(std::make_unique<backend::EmbeddedTransport>(Service()));
    }

    auto parsed = scenario::LoadScenarioFile(engine::Assets::Root() + "/Scenarios/" + scenarioName + ".json");
    if (!parsed.scenario) return parsed.error;
    game::RegisterGameScenes();
    eng.Boot("BootScene");
    const scenario::Variables player = {{"email", "e2e-pilot@example.invalid"},
                                        {"password", "Str0ng!pass"},
                                        {"name", "E2EPilot"},
                                        {"weight", "70"},
                                        {"height", "175"}};
    scenario::Result result;
    if (!httpPort) {
      result = scenario::RunScenario(eng, *parsed.scenario, 300, player);
    } else {
      // Answers over a network come on their own threads: before each frame the calls in flight
      // are awaited, so that game time never runs ahead of the network and the session takes the
      // same frames as in-process (at most 300 seconds of game time).
      scenario::Runner runner(eng, *parsed.scenario, player);
      const int maxFrames = static_cast<int>(300.0 / engine::EngineConfig{}.frameDelta);
      for (int frame = 0; frame < maxFrames && !runner.Done(); ++frame) {
        httpCalls->WaitForAnswers();
        eng.Frame();
      }
      if (!runner.Done()) runner.Abandon("the session did not end within 300 seconds of game time");
      result = {!runner.Failed(), runner.Failure()};
    }
    if (playerId) *playerId = game::LocalDataStorage::Instance()->PersistentData.PlayFabPlayerId().value_or("");
    eng.Quit();
    return result.passed ? std::string{} : result.failure;
  }

  std::filesystem::path folder;
};

TEST_F(FirstSessionTest, ANewPlayerSignsUpAndReachesTheMapThenComesBackByDevice) {
  std::string first, second;
  ASSERT_EQ(Start("first-start", &first), "");
  EXPECT_FALSE(first.empty());
  ASSERT_EQ(Start("later-start", &second), "");
  EXPECT_EQ(second, first) << "the second start logs the same player back in";
}

TEST_F(FirstSessionTest, TheSameSessionsOverHttp) {
  auto service = Service();
  server::HttpServer http(*service, {"127.0.0.1", 0});
  http.Start();
  std::string first, second;
  ASSERT_EQ(Start("first-start", &first, http.Port()), "");
  ASSERT_EQ(Start("later-start", &second, http.Port()), "");
  EXPECT_EQ(second, first);
  http.Stop();
}

}  // namespace
