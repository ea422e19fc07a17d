#pragma once
// Where the service reads the time: the wall clock for stamps, a monotonic one for time limits.
// Tests inject their own so that stamps and time-outs are exact.
#include <chrono>

#include "protocol/DateTime.h"

namespace server {

using UtcTime = protocol::UtcTime;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual UtcTime UtcNow() = 0;
  virtual std::chrono::steady_clock::time_point Monotonic() = 0;
};

class SystemClock final : public Clock {
 public:
  UtcTime UtcNow() override;
  std::chrono::steady_clock::time_point Monotonic() override;
};

}  // namespace server
