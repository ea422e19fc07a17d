/*
 * Writes messages to the console from a chosen level up and passes them to the registered sinks
 * whatever their level. One mutex guards the level and the sink list, while the sinks themselves
 * run outside it. A capture is a sink that gathers entries until it is destroyed, for counting and
 * searching.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  LogLevel consoleLevel = LogLevel::Info;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
};
LogState& State() {
  // Built on first use, so logging works even from the initialisers of other globals.
  static LogState s;
  return s;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[W] ";
    case LogLevel::Error: return "[E] ";
    case LogLevel::Debug: return "[D] ";
    default: return "[I] ";
  }
}
}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  // Sinks are copied under the lock and called after it, so a sink may log or remove itself
  // without a deadlock. One removed meanwhile may still get this entry.
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level >= s.consoleLevel && level != LogLevel::Off) {
      std::fprintf(stdout, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
      std::fflush(stdout);
    }
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  const LogEntry entry{level, std::string(text)};
  for (auto& sink : sinks) sink(entry);
}

bool Log::Heard(LogLevel level) {
  if (level == LogLevel::Off) return false;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // A single sink makes every level but Off heard, since sinks are not filtered.
  return level >= s.consoleLevel || !s.sinks.empty();
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
  std::lock_guard lock(State().mutex);
  return State().consoleLevel;
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count up and are not reused, so an old id cannot remove a later sink.
  const int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

namespace {
std::mutex g_captureMutex;
}

LogCapture::LogCapture() : _entries(std::make_shared<std::vector<LogEntry>>()) {
  // The sink shares ownership of the entries, since a Write under way on another thread may call
  // its copy after the capture is gone.
  auto entries = _entries;
  _sink = Log::AddSink([entries](const LogEntry& e) {
    std::lock_guard lock(g_captureMutex);
    entries->push_back(e);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(g_captureMutex);
  return *_entries;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Matches inside a text, while Contains wants the whole: in "load failed", "load" is found only
// here.
bool LogCapture::ContainsPart(std::string_view part) const {
  std::lock_guard lock(g_captureMutex);
  return std::any_of(_entries->begin(), _entries->end(),
                     [&](const LogEntry& e) { return e.text.find(part) != std::string::npos; });
}

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(g_captureMutex);
  return static_cast<int>(std::count_if(_entries->begin(), _entries->end(), [&](const LogEntry& e) { return e.text == text; }));
}

int LogCapture::CountAt(LogLevel level) const {
  std::lock_guard lock(g_captureMutex);
  return static_cast<int>(
      std::count_if(_entries->begin(), _entries->end(), [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(g_captureMutex);
  _entries->clear();
}

}  // namespace engine
