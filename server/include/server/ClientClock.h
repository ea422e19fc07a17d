#pragma once
// A clock that tells the time its client last told (in each call's "X-Client-Time": microseconds
// since the epoch, as a paced session sends its game clock), the wall clock until one did. Time
// limits and rate limits keep to the real clock. For repeatable sessions on loopback only: a client
// sets the service's time with it.
#include <atomic>
#include <charconv>
#include <string_view>

#include "server/Clock.h"

namespace server {

class ClientClock final : public Clock {
 public:
  // A text that is no whole number is passed over.
  void Tell(std::string_view microsecondsSinceEpoch) {
    long long value = 0;
    const char* end = microsecondsSinceEpoch.data() + microsecondsSinceEpoch.size();
    const auto [at, failure] = std::from_chars(microsecondsSinceEpoch.data(), end, value);
    if (failure == std::errc() && at == end && value >= 0) _told = value;
  }
  UtcTime UtcNow() override {
    const long long told = _told;
    return told < 0 ? _wall.UtcNow() : UtcTime(std::chrono::microseconds(told));
  }
  std::chrono::steady_clock::time_point Monotonic() override { return _wall.Monotonic(); }

 private:
  SystemClock _wall;
  std::atomic<long long> _told{-1};
};

}  // namespace server
