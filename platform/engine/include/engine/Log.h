#pragma once
// The one logger of a run. Every line goes to the console sink (filtered by level) and to any
// capturing sinks, so tests can assert on the system's exact texts.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug lines are the developer's detail (what stayed as it was); the console hides them unless asked.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Debug(std::string_view text);
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);
  // Whether a line at this level would go anywhere (the console or a sink): a line that costs
  // something to build is built only then.
  static bool Heard(LogLevel level);

  // Lines below this level are not printed; capturing sinks still see every line.
  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();

  using Sink = std::function<void(const LogEntry&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects every line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  bool Contains(std::string_view text) const;                      // an exact line
  bool ContainsPart(std::string_view part) const;                  // a line holding part
  int Count(std::string_view text) const;
  int CountAt(LogLevel level) const;
  void Clear();

 private:
  int _sink;
  std::shared_ptr<std::vector<LogEntry>> _entries;
};

}  // namespace engine
