#pragma once
// How a run ended and what it leaves: the exit code and outcome, the player the phone remembers,
// the run's summary and, when asked, the widgets on the screen at the end.
#include "GameOptions.h"
#include "GameSetup.h"
#include "engine/Engine.h"

namespace app {

// Ends the run (the scenario and tally first, then the engine) and returns its exit code.
int FinishRun(engine::Engine& eng, const GameOptions& options, GameSetup& setup);

}  // namespace app
