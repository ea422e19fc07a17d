/*
 * Reads the system's wall clock, cut to microseconds, and its steady clock for measuring elapsed
 * time.
 */
#include "server/Clock.h"

namespace server {

UtcTime SystemClock::UtcNow() {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::steady_clock::time_point SystemClock::Monotonic() { return std::chrono::steady_clock::now(); }

}  // namespace server
