#pragma once
// Reading scenarios from their JSON text (format: docs/scenarios.md). Outside text is checked
// member by member; a fault is a message naming the step and the member, never a throw.
#include <cstddef>
#include <optional>
#include <string>

#include "scenario/Scenario.h"

namespace scenario {

inline constexpr std::size_t kMaxScenarioBytes = 1u << 20;
inline constexpr int kMaxScenarioDepth = 10;  // a camera sweep's poses inside a repeat need 8

struct ParsedScenario {
  std::optional<Scenario> scenario;
  std::string error;
};

// The scenario's name is the file's own "name", else fallbackName.
ParsedScenario ParseScenario(const std::string& text, const std::string& fallbackName = "scenario");
// The file's name (without folder and extension) stands in for a missing "name"; errors start with
// the file's path.
ParsedScenario LoadScenarioFile(const std::string& path);

// The steps of next after those of first, each keeping its own file's timeout, and the answers of
// both; the name says both ("first start, then on the map"). Steps after an open-ended repeat are
// never played: such a repeat goes last.
void Append(Scenario& first, Scenario next);

// A scenario of one step that repeats the steps of round (each keeping its file's timeout) that many
// times, or until the run's time is up; its answers and name are round's. For a round put together
// from parts in code, where a file would have to copy one part's steps into its repeat.
Scenario Repeated(Scenario round, std::optional<int> times = std::nullopt);

}  // namespace scenario
