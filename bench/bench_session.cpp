// A whole headless session in this process on the embedded backend, as a new player plays it: the
// first start by the shipped scenario (sign-up, consents, the map), the starter pack, the projectile
// gun equipped, a fight from the map shot to a kill, the end report answered and back to the map.
// Counters: game seconds per CPU second of the process (the aim is 1000 or more; the wall clock's
// figure too, which a busy machine lowers), the fixed start-up apart (engine, store, content, the boot
// scene, up to the first frame) in CPU milliseconds, and the peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "ar/Simulator.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "engine/Assets.h"
#include "input/Devices.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "server/Service.h"

namespace {

using game::ARFightController;

// Turns a failed step into an exception. The benchmark loop catches it and hands the text to
// SkipWithError, so a stalled session ends the run with a reason and adds nothing to the summed
// times.
void Require(bool held, const std::string& what) {
  if (!held) throw std::runtime_error("the session stopped: " + what);
}

// Gives up when RunUntil reaches its bound of 30, so an answer that does not come ends in a named
// error and not in a hang.
void Until(engine::Engine& eng, const std::function<bool()>& done, const std::string& what) {
  Require(eng.RunUntil(done, 30), what);
}

// CPU time of the whole process, all its threads together. Time spent waiting for a processor is
// not in it. For example 2 s and 500,000,000 ns give 2.5.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Played {
  double gameSeconds = 0;
  double startupCpuSeconds = 0;  // until the boot scene stands, before the first frame
};

// One session on a fresh installation and backend in folder.
Played PlaySession(const std::filesystem::path& folder) {
  const double startedCpu = CpuSeconds();
  engine::Engine eng;
  // Set before the backend connects and the boot scene loads, so that nothing of an earlier
  // session's saved state is picked up.
  engine::Application::SetPersistentDataPath(folder.string());
  device::DeviceProfile phone;
  phone.androidId = "00000000000000be";
  device::Device::Configure(phone);
  server::ServiceOptions options;
  options.databasePath = (folder / "backend.sqlite3").string();
  options.contentDir = engine::Assets::Root();
  options.passwordCost = server::PasswordCost::Minimal;
  options.log = [](std::string_view) {};
  // The service runs in this process, so its work counts in the CPU seconds along with the game's.
  game::BackendConnection::Connect(
      std::make_unique<backend::EmbeddedTransport>(std::make_shared<server::Service>(options)));
  auto first = scenario::LoadScenarioFile(engine::Assets::Root() + "/Scenarios/first-start.json");
  Require(static_cast<bool>(first.scenario), first.error);
  game::RegisterGameScenes();
  eng.Boot("BootScene");
  const double startupCpuSeconds = CpuSeconds() - startedCpu;
  // The session measured is the fight's, as before the tutorials.
  game::TutorialManager::Instance()->SetTutorialsEnabled(false);
  // The same e-mail can sign up in each session because each has a database of its own in a fresh
  // folder.
  const auto reached = scenario::RunScenario(eng, *first.scenario, 300,
                                             {{"email", "bench@example.invalid"}, {"password", "Str0ng!pass"},
                                              {"name", "BenchPilot"}, {"weight", "70"}, {"height", "175"}});
  Require(reached.passed, reached.failure);
  Until(eng, [] { return static_cast<bool>(engine::FindObjectOfType<game::MapSceneManager>()); }, "no map");

  // The callback writes to this local, so the wait below must end before it leaves scope. The
  // error callback does nothing, and a refusal therefore shows as "no starter pack".
  bool granted = false;
  game::PlayFabManager::Instance()->ObtainSpecialReward("StarterPack", game::RewardLabel::StarterPack,
                                                        [&] { granted = true; }, [](const auto&) {});
  Until(eng, [&] { return granted; }, "no starter pack");
  auto screen = game::InventoryScreen::ShowInventory();
  Require(static_cast<bool>(screen), "no inventory screen");
  eng.RunFrames(2);
  // Takes the first projectile gun not yet equipped. The break leaves the loop right after the
  // equip, so the list is not walked further if the equip changed it.
  for (const auto& entry : game::LocalDataStorage::Instance()->ServerData->Inventory->InventoryItems)
    if (entry->ItemTemplate && entry->ItemTemplate->InventoryItemType == game::InventoryItemType::Projectile &&
        !entry->IsEquipped) {
      screen->EquipItem(*entry);
      break;
    }
  screen->Close();
  // The fight is loaded only once the sender has nothing left to save, so that it starts with the
  // gun just equipped.
  Until(eng, [] { return !game::InventoryUpdateSender::Instance()->IsDirty(); }, "the loadout was not saved");

  // glm::quat takes w first, so this is no rotation. The alien is later placed at the same x, 3
  // units along z.
  ar::Simulator::SetCameraPose({{0.0f, 1.4f, 0.0f}, glm::quat(1, 0, 0, 0)});
  game::LoadSceneManager::Instance()->GoMapToAR();
  engine::Ref<ARFightController> fight;
  // The search is repeated on each check because the scene is still loading. The answer is waited
  // for as well, since the controller puts off a backend alien's spawn until it is in.
  Until(
      eng,
      [&] {
        fight = engine::FindObjectOfType<ARFightController>();
        return fight && fight->SceneStartAnswered();
      },
      "the fight scene did not start");
  std::function<void()> backToMap;
  // Connected before the fight begins so that its end cannot be missed. The action is copied, as
  // it is called long after the event.
  fight->OnFightEnd.Connect([&](bool, ARFightController::EndPageType, const std::string&, const std::string&,
                                const std::string&, const std::function<void()>& action) { backToMap = action; });
  // Skips the scan and hands the controller a spawn point. FightHasStarted turns true only after
  // the alien was made, so the check below also catches a refused alien.
  engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.9f, 3.0f});
  eng.RunFrames(2);
  Require(fight->FightHasStarted(), "the fight did not begin");
  const glm::vec2 middle{540.0f, 960.0f};
  // Each round is a touch of two frames and then 0.6 of waiting. The bound of 200 taps, about 120
  // of waiting, stops a fight that cannot be won.
  for (int taps = 0; !fight->FightHasEnded() && taps < 200; ++taps) {
    input::Devices::TouchDown(1, middle);
    eng.RunFrames(2);
    input::Devices::TouchUp(1);
    eng.RunFor(0.6);
  }
  Require(fight->FightHasEnded(), "the alien did not die");
  auto canvas = engine::FindObjectOfType<game::ARGameCanvasController>();
  // The controller enables this button when the backend accepts the end report, so waiting for it
  // covers the report's round trip.
  Until(eng, [&] { return canvas && canvas->EndPageButtonEnabled(); }, "the end report was not answered");
  Require(static_cast<bool>(backToMap), "no way back to the map");
  backToMap();
  // Both scenes must be gone: with the loading scene still up, the way back would be cut short in
  // the measure.
  Until(
      eng,
      [] {
        return !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::ARScene) &&
               !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::Loading);
      },
      "not back on the map");
  // The pose is set on the simulator as a whole and not on this engine, so it would carry over
  // into the next session.
  ar::Simulator::ClearCameraPose();
  const double gameSeconds = engine::Time::unscaledTime();
  eng.Quit();
  return {gameSeconds, startupCpuSeconds};
}

// The peak belongs to the process and not to one session, so it cannot fall between sessions.
// 512,000 kB gives 500.
double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_SessionFirstStartFightToAKillAndBackToTheMap(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Off);
  // The process id keeps two runs at the same time out of each other's folders.
  const auto root = std::filesystem::temp_directory_path() / ("orbitsnare-bench-session-" + std::to_string(::getpid()));
  double gameSeconds = 0.0, wallSeconds = 0.0, cpuSeconds = 0.0, startupCpuSeconds = 0.0;
  int session = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto folder = root / std::to_string(session++);
    std::filesystem::create_directories(folder);
    state.ResumeTiming();
    // Both clocks start after the folder is made and are read before it is removed, so the
    // counters leave out the same file work as the paused timer.
    const auto started = std::chrono::steady_clock::now();
    const double startedCpu = CpuSeconds();
    try {
      const Played played = PlaySession(folder);
      gameSeconds += played.gameSeconds;
      startupCpuSeconds += played.startupCpuSeconds;
    } catch (const std::exception& e) {
      // Leaves before the sums below are updated. The folder of the failed session goes with the
      // root after the loop.
      state.SkipWithError(e.what());
      break;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    cpuSeconds += CpuSeconds() - startedCpu;
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(root);
  // A ratio of sums, so slow sessions weigh in full: two of 60 game seconds at 0.05 and 0.1 CPU
  // seconds give 120 / 0.15 = 800, not the mean of 1200 and 600.
  state.counters["game_s_per_cpu_s"] = cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0.0;
  state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
  state.counters["startup_cpu_ms"] = session ? 1000.0 * startupCpuSeconds / session : 0.0;
  state.counters["game_s_per_session"] = session ? gameSeconds / session : 0.0;
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_SessionFirstStartFightToAKillAndBackToTheMap)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
