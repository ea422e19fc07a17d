#pragma once
// Plays a scenario to its end by stepping the engine's frames as fast as they go.
#include <string>

#include "engine/Engine.h"
#include "scenario/Scenario.h"
#include "scenario/Variables.h"

namespace scenario {

struct Result {
  bool passed = false;
  std::string failure;  // as Runner::Failure()
  std::string ending;   // as Runner::Ending()
};

// Fails when the scenario has not ended within maxSeconds of game time, or when the game quits first;
// a repeat without a count that played a whole round by then passes (Runner::TimeUp).
Result RunScenario(engine::Engine& engine, const Scenario& scenario, double maxSeconds, const Variables& variables = {});

}  // namespace scenario
