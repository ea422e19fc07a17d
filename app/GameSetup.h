#pragma once
// What a run sets up before its first frame and keeps until its end: the process's settings, the
// engine's, the data folder and its lock, the phone, the map's data, the backend, the session's
// tally and the scenario that plays the player.
#include <memory>
#include <optional>
#include <string>

#include "Autoplay.h"
#include "BackendReach.h"
#include "DataFolderLock.h"
#include "GameOptions.h"
#include "RunSummary.h"
#include "SessionTally.h"
#include "engine/AnswerPacer.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "scenario/Runner.h"

namespace server {
class Service;
}

namespace app {

// The log level, the content's folder, and files that only their owner may read (the stores hold
// the player's e-mail address, password and session).
void ApplyProcessSettings(const GameOptions& options);
engine::EngineConfig EngineConfigFor(const GameOptions& options);

struct GameSetup {
  std::string dataDir;
  DataFolderLock lock;
  engine::AssetOverride environmentSettings;  // the game settings of --environment, for the run
  DeviceSetup phone;
  std::shared_ptr<server::Service> embedded;  // the backend in this process, unless --backend names one
  std::shared_ptr<BackendReach> reach;        // over HTTP: whether the backend answers
  std::shared_ptr<engine::AnswerPacer> paced;  // over HTTP, paced: the frames wait for its answers
  RunFacts facts;                             // the start's facts; the end adds its own
  std::unique_ptr<SessionTally> tally;
  std::unique_ptr<scenario::Runner> runner;   // none when nobody plays
};

// Why a run cannot start: its exit code and what to tell.
struct SetupFailure {
  int code;
  std::string message;
};

// Sets up the run on the current engine, in that order: environment, data folder, phone, map data, backend,
// stop signals, the start's facts and tally, the scenario.
std::optional<SetupFailure> SetUpRun(const GameOptions& options, engine::Engine& eng, GameSetup& setup);

}  // namespace app
