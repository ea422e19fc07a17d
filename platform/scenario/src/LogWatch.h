#pragma once
// The log lines a scenario's waits look for: every line from the moment the watch starts, less the
// runner's own (its step lines name the very text a wait looks for). Lines may come from any thread.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "scenario/Scenario.h"

namespace scenario::detail {

class LogWatch {
 public:
  // A long run whose log no wait reads for a while keeps only the latest lines.
  static constexpr std::size_t kKeptLines = 10000;

  LogWatch();
  ~LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  // Whether a line heard since the last one taken matches; that line and those before it are
  // used up.
  bool Take(const std::string& text, LogMatch match);

  // Writes a line of the runner's own, which no watch hears.
  static void Say(engine::LogLevel level, std::string_view text);

 private:
  struct Lines {
    std::mutex mutex;
    std::deque<std::string> lines;
    // A wait asks for the same line every frame: the lines from the front that were already found
    // not to match it are not read again.
    std::string checkedFor;
    LogMatch checkedMatch = LogMatch::Exact;
    std::size_t checked = 0;
  };
  std::shared_ptr<Lines> _lines;
  int _sink;
};

}  // namespace scenario::detail
