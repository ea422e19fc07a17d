// orbitsnare: boots the game headless on the engine stand-in and runs its frame loop.
#include <CLI/CLI.hpp>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "Autoplay.h"
#include "DataFolderLock.h"
#include "ExitCodes.h"
#include "GameBackend.h"
#include "RunSummary.h"
#include "FightTargets.h"
#include "ScenarioTargets.h"
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Scenes/GameScenes.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "device/Device.h"
#include "device/GpxTrack.h"
#include "engine/All.h"
#include "maptiles/MapData.h"
#include "maptiles/OsmFileMapData.h"
#include "scenario/Runner.h"
#include "server/Service.h"
#include "engine/Assets.h"
#include "ui/WidgetPaths.h"

namespace {

namespace exit_code = app::exit_code;

volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int signal) { g_stopSignal = signal; }

// The user's data folder: the flag, else ORBITSNARE_DATA_DIR, else $XDG_DATA_HOME/orbitsnare, else
// ~/.local/share/orbitsnare.
std::string DataFolder(const std::string& flag) {
  if (!flag.empty()) return flag;
  if (const char* env = std::getenv("ORBITSNARE_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orbitsnare";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orbitsnare";
  return ".orbitsnare";
}

// A count or duration: a finite number, 0 or more.
const CLI::Validator kZeroOrMore(
    [](std::string& text) -> std::string {
      char* end = nullptr;
      const double value = std::strtod(text.c_str(), &end);
      if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0) return "must be 0 or more, got " + text;
      return {};
    },
    "0 or more");

int Fail(int code, const std::string& message) {
  std::cerr << "orbitsnare: " << message << "\n";
  return code;
}

std::string ActiveSceneName() {
  const auto scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : std::string{};
}

std::string PlayerName(const device::DeviceProfile& profile) {
  const auto it = profile.app.find("name");
  return it != profile.app.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Orbitsnare, headless: boots the game and runs its frame loop"};
  cli.footer(exit_code::kHelp);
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
  bool listWidgets = false;
  std::string mapData;
  std::string walk;
  auto* secondsOption =
      cli.add_option("--seconds", seconds, "Run this many seconds of game time (as fast as frames go), then quit")
          ->check(kZeroOrMore);
  auto* framesOption = cli.add_option("--frames", frames, "Run this many frames, then quit")->check(kZeroOrMore);
  auto* realtimeOption = cli.add_flag(
      "--realtime", realtime,
      "Pace frames against the wall clock; with --seconds, for that long (the default without --seconds and --frames)");
  framesOption->excludes(secondsOption)->excludes(realtimeOption);
  cli.add_option("--log-level", logLevel, "Lowest level printed: debug, info (default), warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  cli.add_option("--content", content, "Folder of the game's content (designer data; default: content/ of the sources)")
      ->check(CLI::ExistingDirectory);
  auto* seedOption = cli.add_option(
      "--seed", seed,
      "Seed of the game's random source (default 1). Given, a fresh data folder plays the same session every "
      "run: the same phone and player, and the embedded backend's draws");
  cli.add_option("--data-dir", dataDir,
                 "Folder of this installation's data: local settings, the phone and its profile, the embedded "
                 "backend's store (default: $ORBITSNARE_DATA_DIR, else $XDG_DATA_HOME/orbitsnare, else "
                 "~/.local/share/orbitsnare)");
  cli.add_option("--backend", backendUrl,
                 "Use orbitsnare-backend at http://HOST:PORT instead of the embedded service (frames are then paced "
                 "in real time)");
  cli.add_option("--device-profile", deviceProfile,
                 "JSON profile of the simulated phone, read over the data folder's own (docs/device-profile.md)")
      ->check(CLI::ExistingFile);
  cli.add_option("--device", deviceOverrides, "Change one setting of the simulated phone, KEY=VALUE (repeatable; "
                                              "keys in docs/device-profile.md)");
  cli.add_option("--scenario", scenarioFile, "Play this scenario instead of the built-in one (docs/scenarios.md)")
      ->check(CLI::ExistingFile);
  cli.add_flag("--no-autoplay", noAutoplay,
               "Play no scenario: the game boots and waits on the menu, nobody playing, until the time is up");
  cli.add_option("--map-data", mapData,
                 "Make the map from this OpenStreetMap file (.osm or .osm.pbf) instead of generated data");
  cli.add_option("--walk", walk,
                 "The phone walks this GPX track once its location service runs (pace and looping: "
                 "--device location.walk_speed=M/S, --device location.walk_loops=true)");
  cli.add_flag("--list-widgets", listWidgets,
               "At the end of the run, list the object paths of the widgets on the screen (for scenario steps)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "orbitsnare: " << e.what() << "\nRun with --help for the options.\n";
    return exit_code::kBadArguments;
  }

  // Answers over a network take real time: game time must not run ahead of them.
  if (!backendUrl.empty() && frames < 0) realtime = true;

  const std::map<std::string, engine::LogLevel> levels = {{"debug", engine::LogLevel::Debug},
                                                          {"info", engine::LogLevel::Info},
                                                          {"warning", engine::LogLevel::Warning},
                                                          {"error", engine::LogLevel::Error},
                                                          {"off", engine::LogLevel::Off}};
  engine::Log::SetConsoleLevel(levels.at(logLevel));
  if (!content.empty()) engine::Assets::SetRoot(content);
  // The stores hold the player's e-mail address, password and session: they are the owner's alone.
  ::umask(S_IRWXG | S_IRWXO);

  engine::EngineConfig config;
  config.seed = seed;
  // The phone's clock is the wall clock at start; the backend (embedded or not) keeps the same one.
  config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  engine::Engine eng(config);
  const std::string data = DataFolder(dataDir);
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) return Fail(exit_code::kCannotRun, "cannot create the data folder " + data + ": " + ec.message());
  if (const std::string error = app::CheckWritable(data); !error.empty()) return Fail(exit_code::kCannotRun, error);
  app::DataFolderLock lock;
  if (const std::string error = lock.Take(data); !error.empty()) return Fail(exit_code::kCannotRun, error);
  engine::Application::SetPersistentDataPath(data);

  const std::optional<std::uint64_t> sessionSeed =
      seedOption->count() ? std::optional<std::uint64_t>(seed) : std::nullopt;
  app::DeviceSetup phone = app::LoadDeviceProfile(deviceProfile, data, deviceOverrides, sessionSeed);
  if (!phone.error.empty())
    return Fail(phone.badArgument ? exit_code::kBadArguments : exit_code::kCannotRun, phone.error);
  if (!walk.empty()) {
    const device::GpxResult track = device::LoadGpxFile(walk);
    if (!track.track) return Fail(exit_code::kBadArguments, "--walk: " + track.error);
    phone.profile.location.walk = walk;
  }
  device::Device::Configure(phone.profile);
  if (!mapData.empty()) {
    const auto opened = maptiles::OsmFileMapData::Open(mapData);
    if (!opened.source) return Fail(exit_code::kBadArguments, "--map-data: " + opened.error);
    maptiles::MapData::Use(opened.source);
  }

  std::shared_ptr<server::Service> embedded;
  if (const auto connected = app::ConnectGameBackend({backendUrl, data, engine::Assets::Root(), sessionSeed}, &embedded);
      !connected.error.empty()) {
    return Fail(connected.badArgument ? exit_code::kBadArguments : exit_code::kCannotRun, connected.error);
  }
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  app::RunFacts facts;
  facts.dataDir = std::filesystem::absolute(data, ec).string();
  auto tally = std::make_unique<app::SessionTally>();
  facts.playerBefore = game::PersistentData().PlayFabPlayerId();
  facts.playerRemembered = app::RememberedPlayer(phone.profile);
  std::unique_ptr<scenario::Runner> runner;
  if (!noAutoplay || !scenarioFile.empty()) {
    std::string error;
    const bool firstStart = !facts.playerBefore && !facts.playerRemembered;
    auto script = app::ChooseScenario(scenarioFile, engine::Assets::Root(), phone.profile, firstStart, error);
    if (!script)
      return Fail(scenarioFile.empty() ? exit_code::kCannotRun : exit_code::kBadArguments, error);
    app::RegisterMapTargets();
    app::RegisterFightTargets();
    app::RegisterTutorialSetups();
    runner = std::make_unique<scenario::Runner>(eng, std::move(script->scenario), script->variables, script->meanings);
    if (runner->Failed())
      return Fail(exit_code::kBadArguments, "the device profile cannot serve the scenario: " + runner->Failure() +
                                                " (the member of \"app\" in the device profile is missing or empty)");
  }
  // The run ends when the time is up, on Ctrl-C, or once its scenario is done (passed or failed).
  const auto ended = [&] { return eng.hasQuit() || g_stopSignal || (runner && runner->Done()); };

  game::RegisterGameScenes();
  eng.Boot(game::SceneLoader::SceneName(game::SceneLoader::Scenes::BootScene));

  if (frames >= 0) {
    for (long i = 0; i < frames && !ended(); ++i) eng.Frame();
  } else if (seconds >= 0 && !realtime) {
    const double end = engine::Time::unscaledTime() + seconds - 1e-9;
    while (engine::Time::unscaledTime() < end && !ended()) eng.Frame();
  } else {
    const double limit = seconds >= 0 ? seconds : 1e300;
    const double end = engine::Time::unscaledTime() + limit;
    // In slices of a quarter of a second, so that Ctrl-C is heard at once.
    while (engine::Time::unscaledTime() < end && !ended()) eng.RunRealtime(std::min(0.25, end - engine::Time::unscaledTime()));
  }

  // A scenario that repeats its last steps until the time is up has played as asked once it played
  // them whole at least once.
  if (runner && !runner->Done() && !g_stopSignal && !eng.hasQuit()) runner->TimeUp();
  int code = exit_code::kPlayed;
  facts.gameSeconds = engine::Time::unscaledTime();
  facts.scene = ActiveSceneName();
  const std::string underway = runner ? runner->Underway() : std::string{};
  if (g_stopSignal) {
    const bool interrupt = g_stopSignal == SIGINT;
    code = interrupt ? exit_code::kStoppedByInterrupt : exit_code::kStoppedByTerminate;
    facts.outcome = std::string("stopped by ") + (interrupt ? "Ctrl-C (SIGINT)" : "SIGTERM") + " in " +
                    (facts.scene.empty() ? std::string("no scene") : "scene \"" + facts.scene + "\"") +
                    (underway.empty() ? "" : "; the scenario was at " + underway);
    std::cerr << "orbitsnare: " << facts.outcome << "\n";
  } else if (runner && runner->Failed()) {
    code = exit_code::kScenarioFailed;
    facts.outcome = "the scenario \"" + runner->Name() + "\" failed at " + runner->Failure();
    std::cerr << "orbitsnare: scenario failed: " << runner->Failure() << "\n";
  } else if (runner && !runner->Done()) {
    code = exit_code::kUnfinished;
    facts.outcome = "the run ended (" + std::string(eng.hasQuit() ? "the game quit" : "its time was up") +
                    ") before the scenario \"" + runner->Name() + "\" finished: it was at " + underway;
    std::cerr << "orbitsnare: " << facts.outcome << "\n";
  } else if (runner) {
    facts.outcome = "the scenario \"" + runner->Name() + "\" passed" +
                    (runner->Ending().empty() ? "" : ": " + runner->Ending());
  } else {
    facts.outcome = "no scenario was played";
  }
  facts.playerAfter = game::PersistentData().PlayFabPlayerId();
  if (facts.playerAfter && facts.playerAfter != facts.playerRemembered)
    if (const std::string error = app::RememberPlayer(data, *facts.playerAfter); !error.empty())
      std::cerr << "orbitsnare: the phone could not remember its player: " << error << "\n";
  const auto widgets = ui::ActiveWidgetPaths();
  facts.playerName = PlayerName(phone.profile);
  facts.session = tally->Counts();
  tally.reset();
  runner.reset();
  eng.Quit();
  if (engine::Log::ConsoleLevel() != engine::LogLevel::Off) std::cout << app::Summarise(facts).Text() << std::flush;
  if (listWidgets) {
    std::cout << "Widgets on the screen at the end (object paths for scenario steps):\n";
    for (const auto& widget : widgets)
      std::cout << "  " << widget.path << (widget.interactable ? "" : "  (not interactable)") << "\n";
    std::cout << std::flush;
  }
  return code;
}
