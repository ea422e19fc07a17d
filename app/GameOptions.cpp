/*
 * Turns the command line into a GameOptions and finds the folder the run keeps its data in. CLI11
 * checks and stores each value first; only then are sessionSeed, paced and realtime worked out,
 * because they depend on which options were given together. An empty result means the run goes on,
 * while a number is the exit code to leave with. DataFolder is a separate step, called with the
 * parsed dataDir, since its answer also depends on the process's environment variables.
 */
#include "GameOptions.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "ExitCodes.h"

namespace app {

namespace {

// A count or duration: a finite number, 0 or more.
const CLI::Validator kZeroOrMore(
    [](std::string& text) -> std::string {
      // strtod leaves end at the first character it did not read, so "12abc" is refused for its
      // tail. Empty text needs its own test, as it would read as 0 with nothing left over. strtod
      // also accepts "inf" and "nan", and turns "1e999" into infinity; isfinite refuses all three.
      char* end = nullptr;
      const double value = std::strtod(text.c_str(), &end);
      if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0) return "must be 0 or more, got " + text;
      // To CLI11 an empty string from a validator means that the value passed.
      return {};
    },
    "0 or more");

}  // namespace

std::optional<int> ParseGameOptions(int argc, char** argv, GameOptions& options) {
  CLI::App cli{"Orbitsnare, headless: boots the game and runs its frame loop"};
  cli.footer(exit_code::kHelp);
  auto* secondsOption =
      cli.add_option("--seconds", options.seconds,
                     "Run this many seconds of game time (as fast as frames go), then quit")
          ->check(kZeroOrMore);
  auto* framesOption =
      cli.add_option("--frames", options.frames, "Run this many frames, then quit")->check(kZeroOrMore);
  auto* realtimeOption = cli.add_flag(
      "--realtime", options.realtime,
      "Pace frames against the wall clock; with --seconds, for that long (the default without --seconds and --frames)");
  // CLI11 applies an exclusion both ways, so stating it on --frames is enough. --seconds and
  // --realtime may still go together.
  framesOption->excludes(secondsOption)->excludes(realtimeOption);
  // These names are also the keys of the map in ApplyProcessSettings, whose at() throws on any
  // other, so a new level has to be added in both places.
  cli.add_option("--log-level", options.logLevel, "Lowest level printed: debug, info (default), warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  cli.add_option("--content", options.content,
                 "Folder of the game's content (designer data; default: content/ of the sources)")
      ->check(CLI::ExistingDirectory);
  auto* seedOption = cli.add_option(
      "--seed", options.seed,
      "Seed of the run's random draws. Given, a fresh data folder plays the same session every run: the same "
      "phone and player, the game's draws and the embedded backend's. Without it the game's own draws start "
      "from 1, but a fresh data folder gets a new phone and player and the backend draws as it likes");
  cli.add_option("--data-dir", options.dataDir,
                 "Folder of this installation's data: local settings, the phone and its profile, the embedded "
                 "backend's store (default: $ORBITSNARE_DATA_DIR, else $XDG_DATA_HOME/orbitsnare, else "
                 "~/.local/share/orbitsnare)");
  cli.add_option("--backend", options.backendUrl,
                 "Use orbitsnare-backend at http://HOST:PORT instead of the embedded service (frames are then paced "
                 "in real time; with --seed and without --realtime they run in game time, each waiting for the "
                 "answers the embedded service would have given by then, so that the session plays the same)");
  cli.add_option("--device-profile", options.deviceProfile,
                 "JSON profile of the simulated phone, read over the data folder's own (docs/device-profile.md)")
      ->check(CLI::ExistingFile);
  cli.add_option("--device", options.deviceOverrides,
                 "Change one setting of the simulated phone, KEY=VALUE (repeatable; "
                 "keys in docs/device-profile.md)");
  cli.add_option("--scenario", options.scenarioFile,
                 "Play this scenario instead of the built-in one (docs/scenarios.md)")
      ->check(CLI::ExistingFile);
  cli.add_flag("--no-autoplay", options.noAutoplay,
               "Play no scenario: the game boots and waits on the menu, nobody playing, until the time is up");
  cli.add_option("--map-data", options.mapData,
                 "Make the map from this OpenStreetMap file (.osm or .osm.pbf) instead of generated data");
  cli.add_option("--walk", options.walk,
                 "The phone walks this GPX track once its location service runs (pace and looping: "
                 "--device location.walk_speed=M/S, --device location.walk_loops=true)");
  // PrepareEnvironment takes any name but "production" for development, so this check is what
  // stops a mistyped name from being run as development.
  cli.add_option("--environment", options.environment,
                 "Run in this environment instead of the one the game settings name (Settings/OrbitsnareSettings: "
                 "development by default): development or production, which has no developer test tools and "
                 "plays on the production title")
      ->check(CLI::IsMember({"development", "production"}));
  cli.add_flag("--design-view", options.designView,
               "Start the design view on its own instead of the game: the scene designers place models in "
               "(no scenario is played unless --scenario names one)");
  cli.add_flag("--list-widgets", options.listWidgets,
               "At the end of the run, list the widgets on the screen: their object paths (for scenario steps), "
               "texts, and why one cannot be pressed");
  cli.add_flag("--fights", options.fights,
               "The run's summary gives a line per fight (the alien, its tier, the weapon, how it ended, the hits and "
               "throws), as it does at --log-level info and debug");
  cli.add_flag("--list-world", options.listWorld,
               "At the end of the run, list the world's roles (for scenario taps and walks) and what each names, "
               "the hubs by name with their distance and state, and the spaceships");
  try {
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise asking for help
    // would be reported as a wrong argument. cli.exit prints the help and gives 0.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "orbitsnare: " << e.what() << "\nRun with --help for the options.\n";
    return exit_code::kBadArguments;
  }
  // The count tells a given seed from the default: "--seed 1" sets sessionSeed, although
  // options.seed would be 1 without it too.
  if (seedOption->count()) options.sessionSeed = options.seed;
  // Answers over a network take real time: game time must not run ahead of them, unless the frames
  // wait for them (a seeded session, played as on the embedded backend).
  if (!options.backendUrl.empty()) {
    // With a URL and "--seed 7" the run is paced in game time, even without --seconds. Adding
    // --realtime turns pacing off, and the session then follows the wall clock.
    options.paced = options.sessionSeed && !realtimeOption->count();
    // With --frames the flag is left alone: RunFrames goes by the count and does not look at
    // realtime then.
    if (!options.paced && options.frames < 0) options.realtime = true;
  }
  return std::nullopt;
}

// The first source that is set and not empty wins; an empty variable counts as unset.
// ORBITSNARE_DATA_DIR is used as it stands, while XDG_DATA_HOME=/data gives /data/orbitsnare.
std::string DataFolder(const std::string& flag) {
  if (!flag.empty()) return flag;
  if (const char* env = std::getenv("ORBITSNARE_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orbitsnare";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orbitsnare";
  // Without a home this is relative to the working directory, so a later run finds the same data
  // only when started from the same place.
  return ".orbitsnare";
}

}  // namespace app
