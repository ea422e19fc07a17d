// Whether a line would be heard: by the console at its level, or by any sink at every level.
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

using engine::Log;
using engine::LogLevel;

// Each case sets the console's level, opens a capture as a sink if it asks for one, and compares
// what Log::Heard says about one line's level with the expected answer. The console level is
// static state that outlives a test, so the fixture saves it before a case and puts it back
// afterwards.
struct HeardCase {
  std::string name;
  LogLevel console;
  bool sink;
  LogLevel line;
  bool heard;
};
void PrintTo(const HeardCase& c, std::ostream* out) { *out << c.name; }

class LogHeardTest : public ::testing::TestWithParam<HeardCase> {
 protected:
  LogHeardTest() : _level(Log::ConsoleLevel()) {}
  ~LogHeardTest() override { Log::SetConsoleLevel(_level); }

 private:
  LogLevel _level;
};

TEST_P(LogHeardTest, AnswersAsTheLineWouldGo) {
  const HeardCase& c = GetParam();
  Log::SetConsoleLevel(c.console);
  std::optional<engine::LogCapture> capture;
  // A sink exists only while the capture lives, so cases without one never construct it, and it is
  // gone before the fixture's destructor restores the level.
  if (c.sink) capture.emplace();
  EXPECT_EQ(Log::Heard(c.line), c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogHeardTest,
    ::testing::Values(HeardCase{"DebugBelowTheConsole", LogLevel::Info, false, LogLevel::Debug, false},
                      HeardCase{"DebugOnADebugConsole", LogLevel::Debug, false, LogLevel::Debug, true},
                      HeardCase{"InfoOnAnInfoConsole", LogLevel::Info, false, LogLevel::Info, true},
                      HeardCase{"ErrorWithTheConsoleOff", LogLevel::Off, false, LogLevel::Error, false},
                      HeardCase{"DebugToASink", LogLevel::Off, true, LogLevel::Debug, true},
                      HeardCase{"OffIsNeverALine", LogLevel::Debug, true, LogLevel::Off, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
