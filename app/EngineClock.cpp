#include "EngineClock.h"

#include "engine/Time.h"

namespace app {

server::UtcTime EngineClock::UtcNow() { return engine::Time::UtcNow(); }

// Time limits and rate limits protect the process's own work: they keep to the real clock.
std::chrono::steady_clock::time_point EngineClock::Monotonic() { return std::chrono::steady_clock::now(); }

}  // namespace app
