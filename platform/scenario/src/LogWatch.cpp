#include "LogWatch.h"

#include <algorithm>

namespace scenario::detail {

namespace {

// Sinks run on the writing thread, so this marks exactly the runner's own writes.
thread_local bool t_sayingOwnLine = false;

}  // namespace

LogWatch::LogWatch() : _lines(std::make_shared<Lines>()) {
  // The sink holds the lines itself: the log may call a sink once more after its removal.
  _sink = engine::Log::AddSink([lines = _lines](const engine::LogEntry& entry) {
    if (t_sayingOwnLine) return;
    std::lock_guard lock(lines->mutex);
    lines->lines.push_back(entry.text);
    if (lines->lines.size() > kKeptLines) {
      lines->lines.pop_front();
      if (lines->checked > 0) --lines->checked;
    }
  });
}

LogWatch::~LogWatch() { engine::Log::RemoveSink(_sink); }

bool LogWatch::Take(const std::string& text, LogMatch match) {
  std::lock_guard lock(_lines->mutex);
  auto& lines = _lines->lines;
  if (_lines->checkedFor != text || _lines->checkedMatch != match) {
    _lines->checkedFor = text;
    _lines->checkedMatch = match;
    _lines->checked = 0;
  }
  const auto found = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(_lines->checked), lines.end(),
                                  [&](const std::string& line) {
                                    return match == LogMatch::Exact ? line == text : line.find(text) != std::string::npos;
                                  });
  if (found == lines.end()) {
    _lines->checked = lines.size();
    return false;
  }
  lines.erase(lines.begin(), found + 1);
  _lines->checked = 0;
  return true;
}

void LogWatch::Say(engine::LogLevel level, std::string_view text) {
  struct Own {
    Own() { t_sayingOwnLine = true; }
    ~Own() { t_sayingOwnLine = false; }
  } own;
  engine::Log::Write(level, text);
}

}  // namespace scenario::detail

