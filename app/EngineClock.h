#pragma once
// The embedded backend tells the time by the phone's clock: a session runs faster than the wall clock,
// and hub timers, cool-downs and save times must agree between the game and its backend.
#include "server/Clock.h"

namespace app {

class EngineClock final : public server::Clock {
 public:
  server::UtcTime UtcNow() override;
  std::chrono::steady_clock::time_point Monotonic() override;
};

}  // namespace app
