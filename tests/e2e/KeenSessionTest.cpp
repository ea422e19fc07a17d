// A seeded first session as the main job plays it, in-process on the embedded backend, long
// enough for the keen player to do what a keen player does in its fights: catch some aliens and
// kill others (the seeded draws, the backend's too; the test makes every web hold, as webs are few and catch at even
// odds), raise the shield against the alien's attacks, drink a potion when
// wounded (the test wounds the player once, at a fight's start: the aliens seldom hurt it) and fight
// with at least three kinds of weapon, which its loadout takes up fight by fight. What counts is
// the backend's side: each catch and each kill counted once in the alien kinds' encounters, the bag
// holding the catches that were not offloaded, and the potions drunk in a fight taken from the
// backend's inventory once each.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "Autoplay.h"
#include "BuiltInSession.h"
#include "E2EBackend.h"
#include "FightTargets.h"
#include "KeenFight.h"
#include "ScenarioTargets.h"
#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/FightLog.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "Scripts/Units/Weapons/Web.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "protocol/DataKeys.h"
#include "scenario/Runner.h"

namespace {

using nlohmann::json;

json Answer(server::Service& service, const char* operation, const json& request) {
  const auto& client = game::BackendConnection::Client();
  const auto answer = service.Handle(client.TitleId(), operation, client.SessionTicket(), request.dump());
  EXPECT_EQ(answer.status, 200) << answer.body;
  const json body = answer.status == 200 ? json::parse(answer.body) : json::object();
  return body.contains("data") ? body["data"] : body;
}

json StoredKey(server::Service& service, const char* key) {
  const json data = Answer(service, "GetUserReadOnlyData", json{{"Keys", {key}}}).value("Data", json::object());
  return data.contains(key) ? json::parse(data[key]["Value"].get<std::string>()) : json();
}

int BackendPotions(server::Service& service) {
  int potions = 0;
  for (const auto& item : Answer(service, "GetInventoryItems", json::object()).value("Items", json::array()))
    if (item.value("Id", "") == "cat-item_large_potion") potions += item.value("Amount", 0);
  return potions;
}

// The bag also grows by the aliens a claimed task pays: each claim's growth, told by the bag before
// and after it (the service in this process answers at once).
class TaskAlienCounter final : public backend::Transport {
 public:
  explicit TaskAlienCounter(std::shared_ptr<server::Service> service)
      : _service(service), _inner(std::make_unique<backend::EmbeddedTransport>(std::move(service))) {}

  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    const bool claim = request.body.find("\"ResolveTask\"") != std::string::npos;
    const auto before = claim ? StoredKey(*_service, protocol::readonly_data::kCaughtAliens).size() : 0;
    _inner->Send(std::move(request), std::move(done));
    if (claim) _paid += static_cast<int>(StoredKey(*_service, protocol::readonly_data::kCaughtAliens).size() - before);
  }

  int Paid() const { return _paid; }

 private:
  std::shared_ptr<server::Service> _service;
  std::unique_ptr<backend::EmbeddedTransport> _inner;
  int _paid = 0;
};

class KeenSessionTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder = FreshE2EFolder("orbitsnare-e2e-keen-session");
};

TEST_F(KeenSessionTest, TheKeenPlayerCatchesKillsShieldsDrinksAndUsesThreeKindsOfWeapon) {
  engine::EngineConfig config;
  config.seed = 1;
  config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  engine::Engine eng(config);
  engine::Application::SetPersistentDataPath(folder.string());
  auto service = E2EServiceIn(folder, std::make_shared<EngineTimeClock>(), 1);
  std::string error;
  auto script = BuiltInFirstSession("0123456789abcd39", "keen@example.invalid", "Keen", error);
  ASSERT_TRUE(script) << error;
  auto counter = std::make_unique<TaskAlienCounter>(service);
  const TaskAlienCounter& taskAliens = *counter;
  game::BackendConnection::Connect(std::move(counter));
  game::RegisterGameScenes();
  engine::LogCapture log;
  eng.Boot("BootScene");
  scenario::Runner runner(eng, std::move(script->scenario), script->variables, script->meanings);
  engine::Connections connections;

  app::KeenFightReport played;  // over the session's fights
  int fightsOver = 0, offloaded = 0;
  connections += app::OnKeenFightOver().Subscribe(
      [&](const app::KeenFightReport& fight) {
        for (const auto& [kind, uses] : fight.kindsUsed) played.kindsUsed[kind] += uses;
        played.shieldRaises += fight.shieldRaises;
        played.potionsDrunk += fight.potionsDrunk;
      },
      nullptr);
  connections += game::GameplayEvents::OnFightOver().Subscribe([&](bool) { ++fightsOver; });
  connections += game::GameplayEvents::OnAliensOffloaded().Subscribe([&](int count) { offloaded += count; });
  const auto ended = [](const char* how) {
    const auto& fights = game::FightLog::Fights();
    // The first fight is the combat tutorial's, which always ends in a catch.
    return fights.empty() ? 0 : std::count_if(fights.begin() + 1, fights.end(), [&](const auto& fight) {
      return fight.outcome.find(how) != std::string::npos;
    });
  };
  const auto onTheMap = [] {
    return game::SceneLoader::GetActiveScene() == game::SceneLoader::Scenes::Map &&
           !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::ARScene);
  };
  // Once, after the tutorial's fight, a fight starts with the player wounded below the potion's mark;
  // the backend's potions as it starts, and once its report is answered and the player is back.
  bool wounded = false;
  int woundedIn = 0, potionsBefore = -1, potionsAfter = -1, drunkThere = 0;
  const bool played_enough = eng.RunUntil(
      [&] {
        const auto fight = engine::FindObjectOfType<game::ARFightController>();
        // Webs are scarce and catch at even odds: after the tutorial's fight (whose first web must
        // fail) every web in the hand holds.
        if (const auto thrower = fightsOver >= 1 ? engine::FindObjectOfType<game::ThrowableGun>() : nullptr)
          if (const auto web = thrower->Ammo().As<game::Web>()) web->SetCatchChance(1.0f);
        if (!wounded && fightsOver >= 1 && fight && fight->FightHasStarted() && !fight->FightHasEnded() &&
            fight->Player()) {
          wounded = true;
          woundedIn = fightsOver + 1;
          potionsBefore = BackendPotions(*service);
          drunkThere = -played.potionsDrunk;
          const auto& player = fight->Player();
          player->CurrentHealth(player->MaxHealth() * 0.3f);
        }
        if (woundedIn && potionsAfter < 0 && fightsOver >= woundedIn && onTheMap()) {
          potionsAfter = BackendPotions(*service);
          drunkThere += played.potionsDrunk;
        }
        return runner.Done() || (potionsAfter >= 0 && played.shieldRaises > 0 && played.kindsUsed.size() >= 3 &&
                                 ended("was caught") > 0 && ended("was killed") > 0 &&
                                 log.ContainsPart("[KeenPlayer] This fight is to end in a kill") && onTheMap());
      },
      3000);
  ASSERT_FALSE(runner.Failed()) << runner.Failure();
  ASSERT_TRUE(played_enough) << runner.Underway() << "; kinds " << played.kindsUsed.size() << ", shield "
                             << played.shieldRaises << ", potions " << played.potionsDrunk << ", after " << potionsAfter
                             << ", caught " << ended("was caught") << ", killed " << ended("was killed");
  ASSERT_FALSE(runner.Done()) << "the session plays on until its time is up: " << runner.Ending();
  EXPECT_TRUE(log.ContainsPart("[KeenPlayer] This fight is to end in a catch"));
  EXPECT_TRUE(log.ContainsPart("[KeenPlayer] This fight is to end in a kill"));
  EXPECT_TRUE(log.ContainsPart("[KeenPlayer] The shield goes up: the alien attacks"));
  EXPECT_EQ(ended("lost"), 0) << "the keen player lost no fight";

  // The wounded fight's potions left the backend's inventory once each.
  EXPECT_GT(drunkThere, 0) << "the wounded player drank in that fight";
  EXPECT_EQ(potionsAfter, potionsBefore - drunkThere);
  // Each catch and each kill is counted once in the alien kinds' encounters (the tutorial's catch too),
  // and the bag holds the catches and the tasks' aliens not offloaded.
  int caught = 0, killed = 0;
  for (const auto& met : StoredKey(*service, protocol::readonly_data::kEncounteredAliens)) {
    caught += met.value("CaughtCount", 0);
    killed += met.value("KilledCount", 0);
  }
  EXPECT_EQ(caught, ended("was caught") + 1);
  EXPECT_EQ(killed, ended("was killed"));
  EXPECT_EQ(static_cast<int>(StoredKey(*service, protocol::readonly_data::kCaughtAliens).size()),
            ended("was caught") + 1 + taskAliens.Paid() - offloaded);
  eng.Quit();
}

}  // namespace
