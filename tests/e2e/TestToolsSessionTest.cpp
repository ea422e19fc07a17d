// The developer test tools played as a tester plays them, after a new player's sign-up: the test
// scene over the map (XP granted, fitness values written and uploaded, a spaceship spawned), then
// the fight's test bench (an alien spawned at once, stunned, the player healed, the alien caught,
// the scene restarted, a second alien killed, the test scene taken off), in development on the embedded backend. Then the
// same scenario in production against orbitsnare-backend over HTTP: no developer button, the test
// functions refused, and nothing of the player changed on the backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "E2EBackend.h"
#include "FightTargets.h"
#include "GameStart.h"
#include "ScenarioTargets.h"
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "backend/EmbeddedTransport.h"
#include "backend/HttpTransport.h"
#include "helpers/AwaitedTransport.h"
#include "platform/backend/BackendProcess.h"
#include "protocol/DataKeys.h"

namespace {

using nlohmann::json;

// The cloud functions the client sent, with their parameters, in order.
class SeenFunctions final : public backend::Transport {
 public:
  // The record is held through a shared_ptr because PlayGameStart takes ownership of the
  // transport, while the tests read the calls after it has returned. The mutex guards the list for
  // both sides, Send appending and Of reading.
  struct Seen {
    std::mutex mutex;
    std::vector<std::pair<std::string, json>> calls;
    // Gives copies of the parameters in the order sent, so the result stays valid once the lock is
    // released. A function that was never called gives an empty vector, which is how a test shows
    // that a call was not made.
    std::vector<json> Of(const std::string& name) {
      std::lock_guard lock(mutex);
      std::vector<json> found;
      for (const auto& [function, parameter] : calls)
        if (function == name) found.push_back(parameter);
      return found;
    }
  };
  explicit SeenFunctions(std::unique_ptr<backend::Transport> inner) : _inner(std::move(inner)) {}
  std::shared_ptr<Seen> Calls() const { return _seen; }

  // Records the call before passing it on, so a call counts as seen even if the backend then
  // refuses it. The order matters: the request is moved into the inner transport at the end and
  // its body can't be read after that.
  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    if (request.operation == "ExecuteFunction") {
      // Parsing with exceptions off turns a malformed body into a discarded value, which is no
      // object: such a request is left out of the record but still sent.
      const json body = json::parse(request.body, nullptr, false);
      if (body.is_object()) {
        std::lock_guard lock(_seen->mutex);
        // The parameter is JSON text inside the JSON body, so it is parsed a second time: the text
        // 150 becomes the number 150, which a test can compare directly. A call without a
        // parameter is recorded as null.
        _seen->calls.emplace_back(body.value("FunctionName", ""),
                                  json::parse(body.value("FunctionParameter", "null"), nullptr, false));
      }
    }
    _inner->Send(std::move(request), std::move(done));
  }
  double Latency() const override { return _inner->Latency(); }

 private:
  std::unique_ptr<backend::Transport> _inner;
  std::shared_ptr<Seen> _seen = std::make_shared<Seen>();
};

// EXPECT is used since a fatal assertion can't stand in a function that returns a value. If
// loading fails, the test is already marked failed and goes on with an empty scenario.
scenario::Scenario SignUpThenTestTools() {
  auto parsed = ShippedScenario({"first-start", "test-tools"});
  EXPECT_TRUE(parsed.scenario) << parsed.error;
  return parsed.scenario.value_or(scenario::Scenario{});
}

// One of the backend's read-only keys for the signed-in player, read through the game's client;
// frame runs one frame (awaiting the answers over HTTP) until the answer came.
json ReadOnlyKey(const std::function<void()>& frame, const char* key) {
  // Kept on the heap and shared with both callbacks, since an answer may still arrive after the
  // wait below has given up and this function has returned. An empty optional means no answer yet;
  // a JSON null inside it means answered without a value.
  auto value = std::make_shared<std::optional<json>>();
  backend::GetUserDataRequest request;
  request.Keys = {key};
  game::BackendConnection::Client().GetUserReadOnlyData(
      request,
      [value, key](const backend::GetUserReadOnlyDataResult& result) {
        const auto found = result.Data.find(key);
        *value = found == result.Data.end() ? json() : json::parse(found->second.Value, nullptr, false);
      },
      [value](const backend::BackendError& error) {
        // The error path stores a null too, so the wait ends at once instead of running through
        // all its frames.
        ADD_FAILURE() << error.ErrorMessage;
        *value = json();
      });
  // Waits at most 600 frames. Running out of them gives null, the same as a player without the
  // key, so a caller that needs the value must check its type.
  for (int i = 0; i < 600 && !value->has_value(); ++i) frame();
  return value->value_or(json());
}

class TestToolsSession : public ::testing::Test {
 protected:
  void SetUp() override {
    app::RegisterMapTargets();
    app::RegisterFightTargets();
    app::RegisterTutorialSetups();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The framework builds a new fixture for each test, so each one starts with a fresh folder and
  // its own database; TearDown removes it afterwards.
  std::filesystem::path folder = FreshE2EFolder("orbitsnare-e2e-test-tools");
};

TEST_F(TestToolsSession, ATesterWorksTheMapAndTheFightThroughTheTestScene) {
  std::shared_ptr<SeenFunctions::Seen> seen;
  std::shared_ptr<server::Service> service;
  int fightScenesBuilt = 0;
  GameStartOptions options;
  // The cast is needed because the system clock may tick finer than microseconds, and such a time
  // point does not convert implicitly to a coarser one.
  options.engine.utcStart =
      std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  options.drive = [&](engine::Engine& eng, scenario::Runner& runner) {
    bool inFight = false;
    eng.RunUntil(
        [&] {
          const bool loaded = game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::ARScene);
          if (loaded && !inFight) ++fightScenesBuilt;
          inFight = loaded;
          return runner.Done();
        },
        600);
    // The developer button took the test scene off again: the game runs and is no longer under test.
    EXPECT_FALSE(game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::TestScene));
    EXPECT_FALSE(game::PersistentData().IsTesting());
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1.0);
  };
  const auto outcome = PlayGameStart(
      folder, SignUpThenTestTools(),
      [&] {
        // The service is kept in the test's own variable as well, so it lives on when the
        // transport that uses it is gone.
        service = E2EServiceIn(folder, std::make_shared<EngineTimeClock>());
        auto transport = std::make_unique<SeenFunctions>(std::make_unique<backend::EmbeddedTransport>(service));
        seen = transport->Calls();
        return transport;
      },
      options);
  ASSERT_EQ(outcome.failure, "");
  EXPECT_EQ(seen->Of("LevellingTESTFUNCTION"), std::vector<json>{150});
  bool pageUpload = false;
  // Several uploads may have been sent, so one match is enough, but that one must hold all three
  // values together: 2500 steps, the milestones [1, 1] and the flag set. Values spread over
  // different uploads do not count.
  for (const json& fitness : seen->Of("UpdateFitnessData"))
    pageUpload = pageUpload || (fitness.value("StepsToday", 0) == 2500 &&
                                fitness.value("WeeklyMilestones1", json()) == json({1, 1}) &&
                                fitness.value("Milestone1TodaySet", false));
  EXPECT_TRUE(pageUpload) << "the fitness page's values went to the backend";
  EXPECT_EQ(seen->Of("OnARSceneStart").size(), 2u) << "the fight and its restart";
  EXPECT_TRUE(seen->Of("OnARSceneEnd").empty()) << "a fight changed by the tools reports no end";
}

// In production the settings page offers no developer button: the scenario ends there, as passed.
TEST_F(TestToolsSession, InProductionOverHttpTheToolsAreAbsentAndTheTestFunctionsRefused) {
  // Port 0 lets the system pick a free port, so runs side by side do not collide. The port chosen
  // is known only from the line the process prints, which must be read before a client can
  // connect.
  BackendProcess backend({"--port", "0", "--db", (folder / "backend.sqlite3").string(), "--content",
                          engine::Assets::Root(), "--unlimited"});
  const std::string listening = backend.ReadLine();
  ASSERT_NE(listening.find("listening on http://"), std::string::npos) << listening;
  // The last colon is the one before the port: a line ending in host:54321 gives 54321, while the
  // colon after the scheme is passed over.
  const int port = std::stoi(listening.substr(listening.rfind(':') + 1));
  // Works on a copy of the shipped settings and changes the environment alone, so everything else
  // stays as shipped. The title ID checked in the drive below shows that the change reached the
  // client.
  auto production = engine::Assets::Override(
      "Settings/OrbitsnareSettings",
      [] {
        auto settings = *engine::Assets::LoadJson("Settings/OrbitsnareSettings");
        settings["CurrentEnvironment"] = 1;
        return settings;
      }());

  std::shared_ptr<SeenFunctions::Seen> seen;
  std::vector<std::string> refusals;
  json statsBefore, statsAfter, fitnessBefore, fitnessAfter;
  std::string ending;
  GameStartOptions options;
  // Still empty here: the transport factory further down fills it, and the drive, which captures
  // it by reference, uses it only once the session is running.
  std::shared_ptr<AwaitedTransport::Calls> inFlight;
  options.drive = [&](engine::Engine& eng, scenario::Runner& runner) {
    // Answers over HTTP take real time while frames are run as fast as they can be. Waiting for
    // the calls in flight before each frame keeps the game's time from running ahead of the
    // backend.
    const auto frame = [&] {
      inFlight->WaitForAnswers();
      eng.Frame();
    };
    // Turns 300 seconds of game time into a number of frames: with a frame of 0.25 seconds it
    // would be 1200.
    const int maxFrames = static_cast<int>(300.0 / engine::EngineConfig{}.frameDelta);
    for (int i = 0; i < maxFrames && !runner.Done(); ++i) frame();
    // A fatal assertion leaves only this lambda. The checks after PlayGameStart still run, and
    // then find the ending and the stats unset.
    ASSERT_TRUE(runner.Done());
    ending = runner.Ending();
    EXPECT_EQ(game::BackendConnection::Client().TitleId(), "ORBPROD");
    EXPECT_FALSE(game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::TestScene));

    // The test scene cannot be had in production, asked for or not.
    game::SceneLoader::LoadScene(game::SceneLoader::Scenes::TestScene, true, false);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FALSE(game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::TestScene));

    statsBefore = ReadOnlyKey(frame, protocol::readonly_data::kPlayerStats);
    fitnessBefore = ReadOnlyKey(frame, protocol::readonly_data::kFitnessData);
    auto answered = std::make_shared<int>(0);
    // The second of each pair is JSON text, hence the inner quotes around the string parameter and
    // none around the number.
    const std::pair<std::string, std::string> testFunctions[] = {{"LevellingTESTFUNCTION", "500"},
                                                                 {"StartHubAttackTESTFUNCTION", "\"u4pruydq\""}};
    for (const auto& call : testFunctions)
      game::PlayFabMethodsWrapper::ExecuteAzureFunctionWithText(
          call.first, call.second,
          [answered, name = call.first](const backend::ExecuteFunctionResult&) {
            // Counted as answered here too, so a call that wrongly succeeds fails the test without
            // also using up the wait.
            ADD_FAILURE() << name << " ran in production";
            ++*answered;
          },
          [answered, &refusals](const backend::BackendError& error) {
            refusals.push_back(error.ErrorMessage);
            ++*answered;
          });
    for (int i = 0; i < 600 && *answered < 2; ++i) frame();
    ASSERT_EQ(*answered, 2);
    statsAfter = ReadOnlyKey(frame, protocol::readonly_data::kPlayerStats);
    fitnessAfter = ReadOnlyKey(frame, protocol::readonly_data::kFitnessData);
  };
  const auto outcome = PlayGameStart(
      folder, SignUpThenTestTools(),
      [&] {
        backend::HttpTransportOptions http;
        http.port = port;
        auto awaited = std::make_unique<AwaitedTransport>(std::make_unique<backend::HttpTransport>(http));
        // Must be fetched before the next line moves the wrapper away. Calls pass the recorder
        // first, then the awaited wrapper, then HTTP.
        inFlight = awaited->InFlight();
        auto transport = std::make_unique<SeenFunctions>(std::move(awaited));
        seen = transport->Calls();
        return transport;
      },
      options);
  ASSERT_EQ(outcome.failure, "");
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the ending free.
  EXPECT_EQ(ending.rfind("the test tools are not in this build", 0), 0u) << ending;
  // The two answers may come in either order, so they are sorted before the comparison.
  std::sort(refusals.begin(), refusals.end());
  EXPECT_EQ(refusals, (std::vector<std::string>{"LevellingTESTFUNCTION runs on the development title only",
                                                "StartHubAttackTESTFUNCTION runs on the development title only"}));
  // Without this check two failed reads, both null, would compare equal and pass as unchanged.
  ASSERT_TRUE(statsBefore.is_object());
  EXPECT_EQ(statsAfter, statsBefore) << "the refused functions changed nothing";
  EXPECT_EQ(fitnessAfter, fitnessBefore);
}

}  // namespace
