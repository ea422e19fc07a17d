// orbitsnare: boots the game headless on the engine stand-in and runs its frame loop.
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>

#include "Autoplay.h"
#include "GameBackend.h"
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Scenes/GameScenes.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "device/Device.h"
#include "device/GpxTrack.h"
#include "maptiles/MapData.h"
#include "maptiles/OsmFileMapData.h"
#include "scenario/Runner.h"
#include "engine/All.h"
#include "server/Service.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt(int) { g_interrupted = 1; }

constexpr int kBadArguments = 2;
constexpr int kScenarioFailed = 3;

// The user's data folder: the flag, else ORBITSNARE_DATA_DIR, else $XDG_DATA_HOME/orbitsnare, else
// ~/.local/share/orbitsnare.
std::string DataFolder(const std::string& flag) {
  if (!flag.empty()) return flag;
  if (const char* env = std::getenv("ORBITSNARE_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orbitsnare";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orbitsnare";
  return ".orbitsnare";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Orbitsnare, headless: boots the game and runs its frame loop"};
  double seconds = -1;
  long frames = -1;
  bool realtime = false;
  std::string logLevel = "info";
  std::string content;
  std::uint32_t seed = 1;
  std::string dataDir;
  std::string backendUrl;
  std::string deviceProfile;
  std::vector<std::string> deviceOverrides;
  std::string scenarioFile;
  bool noAutoplay = false;
  std::string mapData;
  std::string walk;
  cli.add_option("--seconds", seconds, "Run this many seconds of game time, then quit")->check(CLI::NonNegativeNumber);
  cli.add_option("--frames", frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
  cli.add_flag("--realtime", realtime, "Pace frames against the wall clock (default with neither --seconds nor --frames)");
  cli.add_option("--log-level", logLevel, "Lowest level printed: info, warning, error or off")
      ->check(CLI::IsMember({"info", "warning", "error", "off"}));
  cli.add_option("--content", content, "Folder of the game's content (designer data)")->check(CLI::ExistingDirectory);
  cli.add_option("--seed", seed, "Seed of the game's random source");
  cli.add_option("--data-dir", dataDir, "Folder of the local settings (default: the user's data folder)");
  cli.add_option("--backend", backendUrl, "Use orbitsnare-backend at http://HOST:PORT instead of the embedded service");
  cli.add_option("--device-profile", deviceProfile, "JSON device profile of the simulated phone")
      ->check(CLI::ExistingFile);
  cli.add_option("--device", deviceOverrides, "Override one device setting, key=value (repeatable)");
  cli.add_option("--scenario", scenarioFile, "Play this scenario instead of the built-in one")->check(CLI::ExistingFile);
  cli.add_flag("--no-autoplay", noAutoplay, "Play no scenario: the menu waits for the test API");
  cli.add_option("--map-data", mapData,
                 "Make the map from this OpenStreetMap file (.osm or .osm.pbf) instead of generated data");
  cli.add_option("--walk", walk,
                 "The phone walks this GPX track once its location service runs (pace and looping: "
                 "--device location.walk_speed=M/S, --device location.walk_loops=true)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "orbitsnare: " << e.what() << "\nRun with --help for the options.\n";
    return kBadArguments;
  }

  // Answers over a network take real time: game time must not run ahead of them.
  if (!backendUrl.empty()) realtime = true;

  const std::map<std::string, engine::LogLevel> levels = {{"info", engine::LogLevel::Info},
                                                          {"warning", engine::LogLevel::Warning},
                                                          {"error", engine::LogLevel::Error},
                                                          {"off", engine::LogLevel::Off}};
  engine::Log::SetConsoleLevel(levels.at(logLevel));
  if (!content.empty()) engine::Assets::SetRoot(content);

  engine::EngineConfig config;
  config.seed = seed;
  // The phone's clock is the wall clock at start; the backend (embedded or not) keeps the same one.
  config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  engine::Engine eng(config);
  const std::string data = DataFolder(dataDir);
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) engine::Log::Error("[orbitsnare] Cannot create the data folder " + data + ": " + ec.message());
  engine::Application::SetPersistentDataPath(data);

  app::DeviceSetup phone = app::LoadDeviceProfile(deviceProfile, data, deviceOverrides);
  if (!phone.error.empty()) {
    std::cerr << "orbitsnare: " << phone.error << "\n";
    return kBadArguments;
  }
  if (!walk.empty()) {
    const device::GpxResult track = device::LoadGpxFile(walk);
    if (!track.track) {
      std::cerr << "orbitsnare: --walk: " << track.error << "\n";
      return kBadArguments;
    }
    phone.profile.location.walk = walk;
  }
  device::Device::Configure(phone.profile);
  if (!mapData.empty()) {
    const auto opened = maptiles::OsmFileMapData::Open(mapData);
    if (!opened.source) {
      std::cerr << "orbitsnare: --map-data: " << opened.error << "\n";
      return kBadArguments;
    }
    maptiles::MapData::Use(opened.source);
  }

  std::shared_ptr<server::Service> embedded;
  if (const std::string error = app::ConnectGameBackend({backendUrl, data, engine::Assets::Root()}, &embedded);
      !error.empty()) {
    std::cerr << "orbitsnare: " << error << "\n";
    return backendUrl.empty() ? 1 : kBadArguments;
  }
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  std::unique_ptr<scenario::Runner> runner;
  if (!noAutoplay || !scenarioFile.empty()) {
    const bool firstStart = !game::PersistentData().PlayFabPlayerId();
    std::string error;
    auto script = app::ChooseScenario(scenarioFile, engine::Assets::Root(), phone.profile, firstStart, error);
    if (!script) {
      std::cerr << "orbitsnare: " << error << "\n";
      return kBadArguments;
    }
    runner = std::make_unique<scenario::Runner>(eng, std::move(script->scenario), script->variables);
  }
  const auto failed = [&] { return runner && runner->Failed(); };

  game::RegisterGameScenes();
  eng.Boot(game::SceneLoader::SceneName(game::SceneLoader::Scenes::BootScene));

  if (frames >= 0) {
    for (long i = 0; i < frames && !eng.hasQuit() && !g_interrupted && !failed(); ++i) eng.Frame();
  } else if (seconds >= 0 && !realtime) {
    const double end = engine::Time::unscaledTime() + seconds - 1e-9;
    while (engine::Time::unscaledTime() < end && !eng.hasQuit() && !g_interrupted && !failed()) eng.Frame();
  } else {
    const double limit = seconds >= 0 ? seconds : 1e300;
    const double end = engine::Time::unscaledTime() + limit;
    while (engine::Time::unscaledTime() < end && !eng.hasQuit() && !g_interrupted && !failed()) eng.RunRealtime(0.25);
  }
  const bool scenarioFailed = failed();
  if (scenarioFailed) std::cerr << "orbitsnare: scenario failed: " << runner->Failure() << "\n";
  runner.reset();
  eng.Quit();
  return scenarioFailed ? kScenarioFailed : 0;
}
