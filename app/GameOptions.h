#pragma once
// orbitsnare's command line: how long a run goes, what it plays, with which phone, data folder,
// content and backend.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct GameOptions {
  double seconds = -1;  // game seconds to run; below 0 when not given
  long frames = -1;     // frames to run; below 0 when not given
  bool realtime = false;
  // Over HTTP with a seed and without --realtime: game time, each frame waiting for the answers the
  // embedded backend would have given by then, so that the session plays as it does embedded.
  bool paced = false;
  std::string logLevel = "info";
  std::string content;
  std::uint32_t seed = 1;
  // Set only when --seed was given: a fresh data folder then plays the same session every run.
  std::optional<std::uint64_t> sessionSeed;
  std::string dataDir;
  std::string backendUrl;
  std::string deviceProfile;
  std::vector<std::string> deviceOverrides;
  std::string scenarioFile;
  bool noAutoplay = false;
  bool listWidgets = false;
  bool listWorld = false;
  bool fights = false;  // the summary gives a line per fight (it does at info level and below anyway)
  std::string mapData;
  std::string walk;
  std::string environment;  // "development" or "production"; empty: the game settings' own
  bool designView = false;  // the design view on its own instead of the game
};

// Reads the command line into options; an exit code when the run ends here (the help was shown, or
// a wrong argument was told).
std::optional<int> ParseGameOptions(int argc, char** argv, GameOptions& options);

// The user's data folder: the flag, else ORBITSNARE_DATA_DIR, else $XDG_DATA_HOME/orbitsnare, else
// ~/.local/share/orbitsnare.
std::string DataFolder(const std::string& flag);

}  // namespace app
