// One frame of a fight: the fight scene as the game builds it (the player's unit on the camera with
// its gun and thrower, the fight controller, tracker, scanning and canvas), the alien the embedded
// backend chose, and 30 bullets in flight through the physics step. The aim is well under 1% of a
// 16.6 ms phone frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/FightScene.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Playfab/PlayfabAuthenticator.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Units/Weapons/Bullet.h"
#include "Scripts/Units/Weapons/ProjectileFactory.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "engine/Assets.h"
#include "server/Service.h"

namespace {

constexpr int kBullets = 30;

bool RunUntil(engine::Engine& run, const std::function<bool()>& done) { return run.RunUntil(done, 30); }

void BM_FightFrameWithPlayerAlienAndThirtyBullets(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Off);
  const auto folder = std::filesystem::temp_directory_path() / ("orbitsnare-bench-fight-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    engine::Engine run;
    engine::Application::SetPersistentDataPath(folder.string());
    engine::SceneManager::Register("Bench", [](engine::Scene&) {});
    run.Boot("Bench");
    device::DeviceProfile phone;
    phone.androidId = "00000000000000bf";
    device::Device::Configure(phone);
    server::ServiceOptions options;
    options.passwordCost = server::PasswordCost::Minimal;
    options.contentDir = engine::Assets::Root();
    options.log = [](std::string_view) {};
    game::BackendConnection::Connect(
        std::make_unique<backend::EmbeddedTransport>(std::make_shared<server::Service>(options)));
    game::BackendConnection::Client().SetTitleId("ORBDEV");
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);

    // A new player with the game's title data and catalog, a projectile gun equipped.
    int ready = 0;
    game::PlayfabAuthenticator auth;
    auth.RegisterUser("bench@example.invalid", "Str0ng!pass", [&](const auto&) { ++ready; }, [](const auto&) {});
    RunUntil(run, [&] { return ready == 1; });
    auto* manager = game::PlayFabManager::Instance();
    manager->GetTitleData(std::nullopt, [&] { ++ready; }, [](const auto&) {});
    manager->GetGameCatalog([&] { ++ready; }, [](const auto&) {});
    RunUntil(run, [&] { return ready == 3; });
    auto& mirror = *game::LocalDataStorage::Instance()->ServerData;
    game::EquippedItemTypes equipped;
    equipped.EquippedWeapons = game::EquippedItemType(2, std::vector<game::EquippedItemData>{{"weapon_poisongun", 1}});
    mirror.Player.SetEquippedItems(equipped);
    mirror.Player.SetPlayerStats(game::PlayerStats(1, 100, 0, 0, 100.0f, 100.0f, 0));

    game::BuildFightScene(*engine::SceneManager::GetActiveScene());
    auto fight = engine::FindObjectOfType<game::ARFightController>();
    RunUntil(run, [&] { return fight->SceneStartAnswered(); });
    engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.9f, 3.0f});
    RunUntil(run, [&] { return fight->FightHasStarted(); });
    if (!fight->Alien() || !fight->Player() || fight->Player()->InstantiatedGuns.empty()) {
      state.SkipWithError("the fight did not start");
      return;
    }
    fight->Player()->IsInvincible = true;

    // Bullets that fly across the room, clear of both units, kept at 30 in flight.
    auto pool = engine::FindObjectOfType<game::ProjectileFactory>();
    std::vector<engine::Ref<game::Bullet>> inFlight;
    const auto refill = [&] {
      std::erase_if(inFlight, [](const auto& b) { return !b || !b->gameObject().activeSelf(); });
      while (static_cast<int>(inFlight.size()) < kBullets) {
        const float lane = static_cast<float>(inFlight.size());
        inFlight.push_back(pool->SpawnProjectile(game::PoolableBulletType::WaterGun, {-5.0f, 0.2f * lane, 8.0f},
                                                 glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), {}, 1.0f,
                                                 2.0f, 4.0f, game::BasicDamageType::Physical, {}));
      }
    };
    refill();
    for (auto _ : state) {
      run.Frame();
      state.PauseTiming();
      refill();
      state.ResumeTiming();
    }
    state.counters["bullets"] = static_cast<double>(inFlight.size());
    state.counters["fight_running"] = fight->FightHasEnded() ? 0.0 : 1.0;
    run.Quit();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_FightFrameWithPlayerAlienAndThirtyBullets)->Unit(benchmark::kMicrosecond);
