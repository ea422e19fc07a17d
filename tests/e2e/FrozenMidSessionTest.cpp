// The backend freezes for 30 s in the middle of the built-in first session, as a stopped process
// does: it takes the calls and answers none of them until it runs again, then answers them all.
// The loading pop-up covers the screen meanwhile; the scripted player waits for it to go and plays
// on after the freeze, to the end of the next fight.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "Autoplay.h"
#include "BackendMirror.h"
#include "BuiltInSession.h"
#include "E2EBackend.h"
#include "FightTargets.h"
#include "ScenarioTargets.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "scenario/Runner.h"
#include "server/Database.h"
#include "server/PlayerStore.h"

namespace {

using game::SceneLoader;

// The player's health as the backend's store holds it, set to hp.
void WoundInTheStore(const std::filesystem::path& folder, const std::string& playerId, double hp) {
  server::Database db((folder / "backend.sqlite3").string());
  auto write = db.Begin();
  auto account = db.Prepare("SELECT id FROM accounts WHERE player_id = ?");
  account.Bind(1, playerId);
  ASSERT_TRUE(account.Step());
  server::PlayerStore player(db, account.Int(0),
                             std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()));
  const auto record = player.ReadOnlyData("PlayerStats");
  ASSERT_TRUE(record);
  nlohmann::json stats = nlohmann::json::parse(record->value);
  stats["CurrentHP"] = hp;
  player.SetReadOnlyData("PlayerStats", stats);
  write.Commit();
}

// Holds every call while frozen; the first call after the thaw lets the held ones through first,
// in the order they came, and so does Thaw.
class HoldingTransport final : public backend::Transport {
 public:
  HoldingTransport(std::unique_ptr<backend::Transport> inner, std::function<bool()> frozen)
      : _inner(std::move(inner)), _frozen(std::move(frozen)) {}

  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    if (_frozen()) {
      ++held;
      _held.push_back({std::move(request), std::move(done)});
      return;
    }
    Thaw();
    _inner->Send(std::move(request), std::move(done));
  }
  void Thaw() {
    while (!_held.empty() && !_frozen()) {
      auto call = std::move(_held.front());
      _held.pop_front();
      _inner->Send(std::move(call.request), std::move(call.done));
    }
  }

  int held = 0;

 private:
  struct Call {
    backend::WireRequest request;
    std::function<void(backend::WireAnswer)> done;
  };
  std::unique_ptr<backend::Transport> _inner;
  std::function<bool()> _frozen;
  std::deque<Call> _held;
};

TEST(FrozenMidSessionTest, TheBuiltInSessionWaitsOutAThirtySecondFreezeAndPlaysOn) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-frozen-mid-session");
  engine::EngineConfig config;
  config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  engine::Engine eng(config);
  engine::Application::SetPersistentDataPath(folder.string());
  auto service = E2EServiceIn(folder, std::make_shared<EngineTimeClock>());
  std::string error;
  auto script = BuiltInFirstSession("0123456789abcd39", "frozen@example.invalid", "Frozen", error);
  ASSERT_TRUE(script) << error;

  // The freeze starts as the first round after the first fight taps a hub to heal at: the hub's
  // visit is the answer held, under the loading pop-up, while the round goes for the heal room.
  std::optional<double> frozenAt;
  constexpr double kFreezeSeconds = 30.0;
  const auto frozen = [&] {
    const double now = engine::Time::unscaledTime();
    return frozenAt && now >= *frozenAt && now < *frozenAt + kFreezeSeconds;
  };
  auto transport = std::make_unique<HoldingTransport>(std::make_unique<backend::EmbeddedTransport>(service), frozen);
  HoldingTransport* holding = transport.get();
  game::BackendConnection::Connect(std::move(transport));
  game::RegisterGameScenes();
  engine::LogCapture log;
  eng.Boot("BootScene");
  scenario::Runner runner(eng, std::move(script->scenario), script->variables, script->meanings);

  int fightsOver = 0;
  bool wounded = false;
  const auto over = game::GameplayEvents::OnFightOver().Connect([&](bool) { ++fightsOver; });
  const bool secondFightBack = eng.RunUntil(
      [&] {
        if (!wounded && fightsOver == 1 && log.ContainsPart(", round 1, step 3 of ")) {
          // A wounded player as the round looks at the health: it heals at a hub first.
          game::PlayerStats stats = *Mirror().Player.PlayerStats();
          stats.CurrentHP = stats.MaxHP / 2;
          Mirror().Player.SetPlayerStats(stats);
          WoundInTheStore(folder, *game::PersistentData().PlayFabPlayerId(), stats.CurrentHP);
          wounded = true;
        }
        if (wounded && !frozenAt)
          for (const auto& entry : log.Entries())
            if (entry.text.find(", round ") != std::string::npos &&
                entry.text.find(": tap \"hub_to_visit\"") != std::string::npos)
              frozenAt = engine::Time::unscaledTime();
        holding->Thaw();
        return runner.Done() || (fightsOver == 2 && SceneLoader::GetActiveScene() == SceneLoader::Scenes::Map &&
                                 !SceneLoader::IsSceneLoaded(SceneLoader::Scenes::ARScene));
      },
      600);
  game::GameplayEvents::OnFightOver().Disconnect(over);
  EXPECT_FALSE(runner.Failed()) << runner.Failure();
  EXPECT_TRUE(secondFightBack) << runner.Underway();
  ASSERT_TRUE(frozenAt) << "the round tapped the map";
  EXPECT_GT(holding->held, 0) << "the freeze held calls";
  EXPECT_TRUE(log.Contains("[Heal Room] Successfully healed"));
  eng.Quit();
  std::filesystem::remove_all(folder);
}

}  // namespace
