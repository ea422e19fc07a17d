/*
 * Runs one of three loops, chosen by a frame count first, then game time, then wall-clock slices,
 * and asks ended() before each frame or slice.
 */
#include "GameLoop.h"

#include <algorithm>

#include "StopSignals.h"
#include "engine/Time.h"

namespace app {

void RunFrames(engine::Engine& eng, const GameOptions& options, const std::function<bool()>& ended,
               engine::AnswerPacer* paced) {
  const auto frame = [&] {
    if (paced) paced->Settle([] { return StopSignal(); });
    eng.Frame();
  };
  if (options.frames >= 0) {
    for (long i = 0; i < options.frames && !ended(); ++i) frame();
  } else if (!options.realtime && (options.seconds >= 0 || paced)) {
    // The 1e-9 spares an extra frame when the summed frame times land a hair under the target.
    const double end = engine::Time::unscaledTime() + (options.seconds >= 0 ? options.seconds : 1e300) - 1e-9;
    while (engine::Time::unscaledTime() < end && !ended()) frame();
  } else {
    // 1e300 stands for no limit, so only ended() stops the loop.
    const double limit = options.seconds >= 0 ? options.seconds : 1e300;
    const double end = engine::Time::unscaledTime() + limit;
    // In slices of a quarter of a second, so that Ctrl-C is heard at once.
    while (engine::Time::unscaledTime() < end && !ended())
      eng.RunRealtime(std::min(0.25, end - engine::Time::unscaledTime()));
  }
}

}  // namespace app
