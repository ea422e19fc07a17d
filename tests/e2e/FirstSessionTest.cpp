// A new player's first session and a returning player's second, as the game runs them: the real
// scenes, the embedded backend with the shipped content, the scripted player of content/Scenarios.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "GameStart.h"
#include "backend/EmbeddedTransport.h"
#include "backend/HttpTransport.h"
#include "helpers/AwaitedTransport.h"
#include "server/HttpServer.h"
#include "E2EBackend.h"
#include "engine/Assets.h"

namespace {

class FirstSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = FreshE2EFolder("orbitsnare-e2e");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::shared_ptr<server::Service> Service() {
    return E2EServiceIn(folder);
  }

  // One start of the game on this installation, played by the scenario; returns the failure, if any.
  // With an HTTP port the game reaches its backend over loopback, else in-process.
  std::string Start(const std::string& scenarioName, std::string* playerId, int httpPort = 0) {
    GameStartOutcome outcome;
    if (!httpPort) {
      outcome = PlayGameStart(folder, scenarioName, std::make_unique<backend::EmbeddedTransport>(Service()));
    } else {
      backend::HttpTransportOptions http;
      http.port = httpPort;
      auto transport = std::make_unique<AwaitedTransport>(std::make_unique<backend::HttpTransport>(http));
      // Answers over a network come on their own threads: before each frame the calls in flight
      // are awaited, so that game time never runs ahead of the network and the session takes the
      // same frames as in-process (at most 300 seconds of game time).
      auto drive = [httpCalls = transport->InFlight()](engine::Engine& eng, scenario::Runner& runner) {
        const int maxFrames = static_cast<int>(300.0 / engine::EngineConfig{}.frameDelta);
        for (int frame = 0; frame < maxFrames && !runner.Done(); ++frame) {
          httpCalls->WaitForAnswers();
          eng.Frame();
        }
      };
      outcome = PlayGameStart(folder, scenarioName, std::move(transport), drive);
    }
    if (playerId) *playerId = outcome.playerId;
    return outcome.failure;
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
