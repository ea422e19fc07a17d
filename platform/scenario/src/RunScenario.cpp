#include "scenario/RunScenario.h"

#include "StepDescription.h"
#include "scenario/Runner.h"

namespace scenario {

Result RunScenario(engine::Engine& engine, const Scenario& scenario, double maxSeconds, const Variables& variables) {
  Runner runner(engine, scenario, variables);
  engine.RunUntil([&] { return runner.Done(); }, maxSeconds);
  if (!runner.Done() && !engine.hasQuit()) runner.TimeUp();
  if (!runner.Done())
    runner.Abandon(engine.hasQuit() ? "the game quit"
                                    : "the scenario did not end within " + detail::Seconds(maxSeconds) + " of game time");
  return {!runner.Failed(), runner.Failure(), runner.Ending()};
}

}  // namespace scenario
