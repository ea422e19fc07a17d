/*
 * Readies a run step by step and stops at the first step that fails, with the exit code and
 * message to give. SetUpRun calls the steps in a fixed order, and each leaves its results in
 * GameSetup for the later ones: the data folder is needed by the phone and the embedded store, and
 * the phone's profile by the start's facts and the scenario. ApplyProcessSettings belongs before
 * SetUpRun, because the content root and file mask it sets govern what the steps read and create.
 * Errors that blame the user's options get kBadArguments, the others kCannotRun.
 */
#include "GameSetup.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "ExitCodes.h"
#include "FightTargets.h"
#include "GameBackend.h"
#include "ScenarioTargets.h"
#include "StopSignals.h"
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "device/Device.h"
#include "device/GpxTrack.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "maptiles/MapData.h"
#include "maptiles/OsmFileMapData.h"
#include "scenario/Targets.h"
#include "server/Service.h"
#include "server/StoreFile.h"

namespace app {

namespace {

std::optional<SetupFailure> Failure(int code, std::string message) { return SetupFailure{code, std::move(message)}; }

constexpr const char* kGameSettings = "Settings/OrbitsnareSettings";

// The game settings' environment replaced for the run, before anything reads them.
std::optional<SetupFailure> PrepareEnvironment(const GameOptions& options, GameSetup& setup) {
  if (options.environment.empty()) return std::nullopt;
  auto settings = engine::Assets::LoadJson(kGameSettings);
  if (!settings || !settings->is_object())
    return Failure(exit_code::kCannotRun, std::string("cannot read the game settings ") + kGameSettings);
  (*settings)["CurrentEnvironment"] = options.environment == "production" ? 1 : 0;
  // Only CurrentEnvironment differs from the loaded settings; the other members go back in
  // unchanged.
  setup.environmentSettings = engine::Assets::Override(kGameSettings, std::move(*settings));
  return std::nullopt;
}

// A damaged file of the data folder: what it held, what can still be saved, and the command that
// starts afresh (nothing is ever deleted). The phone, the local settings and the store name one
// player together, so a fresh start moves the whole folder aside.
// For a shell, whatever the path holds.
std::string ShellQuoted(const std::string& text) {
  // Inside single quotes a shell expands nothing, but a single quote cannot stand there. Each one
  // therefore closes the quotes, adds an escaped quote and opens them again: it's becomes
  // 'it'\''s'.
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Both texts are set into sentences: held follows "It held" and gets its full stop here, while
// saving follows "To keep the player:" and must bring its own. The result starts with a line
// break, so that it can be appended to an error.
std::string DamagedFileAdvice(const std::filesystem::path& file, const std::string& held, const std::string& saving) {
  std::filesystem::path folder = file.parent_path();
  // A path ending in a separator has an empty filename. Left so, "/data/" would give
  // "/data/.damaged", a target inside the very folder to be moved.
  if (folder.filename().empty()) folder = folder.parent_path();
  return "\n  " + file.filename().string() + " is damaged. It held " + held +
         ". Nothing was changed or deleted.\n  To keep the player: " + saving +
         "\n  To start afresh with a new player, move the data folder aside (everything in it is kept there) and "
         "run again:\n    mv " + ShellQuoted(folder.string()) + " " + ShellQuoted(folder.string() + ".damaged");
}

// Goes by the wording, because Connected carries no error code. SQLite says "file is not a
// database" or "database disk image is malformed". The match is case-sensitive, and an error with
// none of these words is passed on without advice.
bool IsDamagedStore(const std::string& error) {
  for (const char* sign : {"not a database", "malformed", "corrupt"})
    if (error.find(sign) != std::string::npos) return true;
  return false;
}

std::optional<SetupFailure> PrepareDataFolder(GameSetup& setup) {
  std::error_code ec;
  // A folder that exists already is no error here. With ec a failure comes back as a code instead
  // of an exception, so it can be told as a message.
  std::filesystem::create_directories(setup.dataDir, ec);
  if (ec) return Failure(exit_code::kCannotRun, "cannot create the data folder " + setup.dataDir + ": " + ec.message());
  if (const std::string error = CheckWritable(setup.dataDir); !error.empty())
    return Failure(exit_code::kCannotRun, error);
  // Taken before the phone's profile and the store are opened, and kept in setup so that it
  // outlives this step.
  if (const std::string error = setup.lock.Take(setup.dataDir); !error.empty())
    return Failure(exit_code::kCannotRun, error);
  engine::Application::SetPersistentDataPath(setup.dataDir);
  return std::nullopt;
}

// Loads the phone's profile, adds the walk and configures the device with the result. An error
// gets the advice for a damaged file only when it concerns the data folder's own profile.
std::optional<SetupFailure> PreparePhone(const GameOptions& options, GameSetup& setup) {
  setup.phone = LoadDeviceProfile(options.deviceProfile, setup.dataDir, options.deviceOverrides, options.sessionSeed);
  if (!setup.phone.error.empty()) {
    if (setup.phone.badArgument) return Failure(exit_code::kBadArguments, setup.phone.error);
    const auto own = std::filesystem::path(setup.dataDir) / "device-profile.json";
    // Damage is recognised by the own file's path followed by one of three texts. An error about
    // the file given with --device-profile names another path, so it does not lead to advice to
    // move the data folder aside. The texts have to match what LoadDeviceProfile writes.
    const bool damaged = setup.phone.error.find(own.string() + ": not valid JSON") != std::string::npos ||
                         setup.phone.error.find(own.string() + ": larger than") != std::string::npos ||
                         setup.phone.error.find(own.string() + ": \"") != std::string::npos;
    if (!damaged) return Failure(exit_code::kCannotRun, setup.phone.error);
    return Failure(exit_code::kCannotRun,
                   setup.phone.error +
                       DamagedFileAdvice(own,
                                         "the phone: its device ID, and the only copy of the player's e-mail address "
                                         "and generated password (its \"app\" member's \"email\" and \"password\")",
                                         "mend the file, or put back a copy of it: the player's progress is kept in the "
                                         "backend's store, and the file's e-mail address and password log it in again."));
  }
  if (!options.walk.empty()) {
    // Loaded here to find a bad track before the game boots; the profile is given just the path.
    const device::GpxResult track = device::LoadGpxFile(options.walk);
    if (!track.track) return Failure(exit_code::kBadArguments, "--walk: " + track.error);
    setup.phone.profile.location.walk = options.walk;
  }
  // Comes last so that the profile already holds the walk.
  device::Device::Configure(setup.phone.profile);
  return std::nullopt;
}

// The source is put in use only after the file has opened. Without the option nothing is replaced
// and the map stays on generated data.
std::optional<SetupFailure> PrepareMapData(const GameOptions& options) {
  if (options.mapData.empty()) return std::nullopt;
  const auto opened = maptiles::OsmFileMapData::Open(options.mapData);
  if (!opened.source) return Failure(exit_code::kBadArguments, "--map-data: " + opened.error);
  maptiles::MapData::Use(opened.source);
  return std::nullopt;
}

// Connects to the backend and sorts a failure into three cases: a bad URL is a wrong argument, a
// damaged embedded store gets advice on recovery, and the rest is told as it is.
std::optional<SetupFailure> PrepareBackend(const GameOptions& options, GameSetup& setup) {
  const auto connected =
      ConnectGameBackend({options.backendUrl, setup.dataDir, engine::Assets::Root(), options.sessionSeed, options.paced},
                         &setup.embedded);
  setup.reach = connected.reach;
  setup.paced = connected.paced;
  if (connected.error.empty()) return std::nullopt;
  if (connected.badArgument) return Failure(exit_code::kBadArguments, connected.error);
  // With a URL there is no store in this data folder to mend, so even an error that speaks of
  // corruption gets no such advice.
  if (!options.backendUrl.empty() || !IsDamagedStore(connected.error)) return Failure(exit_code::kCannotRun, connected.error);
  const auto store = std::filesystem::path(setup.dataDir) / server::kStoreFileName;
  return Failure(exit_code::kCannotRun,
                 connected.error +
                     DamagedFileAdvice(store,
                                       "the embedded backend's accounts and every player's progress on this folder",
                                       "put back a copy of the file, or let the sqlite3 tool recover what it can "
                                       "into a new file (sqlite3 " + ShellQuoted(store.string()) + " .recover | sqlite3 "
                                       "recovered.sqlite3) and put that in its place; the phone's e-mail address "
                                       "and password are kept in device-profile.json."));
}

// Notes what was known of the player before the first frame, so that the summary can tell it from
// what the run changed. It needs the data path and the phone's profile to be set.
void RecordStart(GameSetup& setup) {
  std::error_code ec;
  // Made absolute so that a relative --data-dir is still told as a full path.
  setup.facts.dataDir = std::filesystem::absolute(setup.dataDir, ec).string();
  setup.tally = std::make_unique<SessionTally>();
  setup.facts.playerBefore = game::PersistentData().PlayFabPlayerId();
  setup.facts.playerRemembered = RememberedPlayer(setup.phone.profile);
}

std::optional<SetupFailure> PrepareScenario(const GameOptions& options, engine::Engine& eng, GameSetup& setup) {
  // A scenario named with --scenario is played even with --no-autoplay or --design-view. Without
  // one, either flag leaves the runner null.
  if ((options.noAutoplay || options.designView) && options.scenarioFile.empty()) return std::nullopt;
  std::string error;
  // Either trace of a player is enough to make this a later start, for instance a profile that
  // remembers the player while the local settings do not.
  const bool firstStart = !setup.facts.playerBefore && !setup.facts.playerRemembered;
  auto script = ChooseScenario(options.scenarioFile, engine::Assets::Root(), setup.phone.profile, firstStart, error);
  // The same failure is the user's argument only when the user named the file; otherwise the run's
  // own scenario could not be had.
  if (!script) return Failure(options.scenarioFile.empty() ? exit_code::kCannotRun : exit_code::kBadArguments, error);
  // Registered before UnknownNames is asked, so that a scenario may use the names these add.
  RegisterMapTargets();
  RegisterFightTargets();
  RegisterTutorialSetups();
  if (const std::string unknown = scenario::UnknownNames(script->scenario); !unknown.empty())
    return Failure(exit_code::kBadArguments, "the scenario cannot be played: " + unknown);
  // The scenario is moved into the runner, so the check of its names has to come before this.
  setup.runner = std::make_unique<scenario::Runner>(eng, std::move(script->scenario), script->variables, script->meanings);
  // The runner can have failed as soon as it is made, before it has played a step.
  if (setup.runner->Failed())
    return Failure(exit_code::kBadArguments, "the device profile cannot serve the scenario: " +
                                                 setup.runner->Failure() +
                                                 " (the member of \"app\" in the device profile is missing or empty)");
  return std::nullopt;
}

}  // namespace

// The mask applies to files made after this call: one asked for with mode 0666 gets 0600, a folder
// with 0777 gets 0700. Files that exist already keep their modes.
void ApplyProcessSettings(const GameOptions& options) {
  const std::map<std::string, engine::LogLevel> levels = {{"debug", engine::LogLevel::Debug},
                                                          {"info", engine::LogLevel::Info},
                                                          {"warning", engine::LogLevel::Warning},
                                                          {"error", engine::LogLevel::Error},
                                                          {"off", engine::LogLevel::Off}};
  engine::Log::SetConsoleLevel(levels.at(options.logLevel));
  if (!options.content.empty()) engine::Assets::SetRoot(options.content);
  ::umask(S_IRWXG | S_IRWXO);
}

// The clock's time is cast to microseconds explicitly, because system_clock may count in finer
// steps and chrono does not round them off by itself.
engine::EngineConfig EngineConfigFor(const GameOptions& options) {
  engine::EngineConfig config;
  config.seed = options.seed;
  // The phone's clock is the wall clock at start; the backend (embedded or not) keeps the same one.
  config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  return config;
}

// An empty result means that the run can start. After a failure setup keeps what the earlier steps
// put there, such as the lock, until it is destroyed.
std::optional<SetupFailure> SetUpRun(const GameOptions& options, engine::Engine& eng, GameSetup& setup) {
  if (auto failed = PrepareEnvironment(options, setup)) return failed;
  setup.dataDir = DataFolder(options.dataDir);
  if (auto failed = PrepareDataFolder(setup)) return failed;
  if (auto failed = PreparePhone(options, setup)) return failed;
  if (auto failed = PrepareMapData(options)) return failed;
  if (auto failed = PrepareBackend(options, setup)) return failed;
  CatchStopSignals();
  // Has to come before PrepareScenario, which decides from these facts whether this is a first
  // start.
  RecordStart(setup);
  return PrepareScenario(options, eng, setup);
}

}  // namespace app
