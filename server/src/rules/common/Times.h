#pragma once
// The local day of a time, for rules that follow the player's calendar. Date-times themselves are
// read and written by the contract's one reader and writer (protocol/DateTime.h).
#include <chrono>

#include "protocol/DateTime.h"
#include "server/Clock.h"

namespace server::rules {

// Whole days since 1970-01-01 of the local date at `time` with that UTC offset.
long long LocalDay(UtcTime time, std::chrono::minutes offset);

}  // namespace server::rules
