// The seeded main job (embedded backend, the game's clock) against a recording kept beside this
// file: the same log lines and the same stores. Changes meant to keep what a session plays (speed
// work above all) are held to it; a change meant to alter it records the session anew:
//   scripts/record-session
// (it builds and runs this test with ORBITSNARE_RECORD_SESSION=1, which writes the recording).
// What the wall clock sets is left out: the phone's clock starts at it, so times and day numbers
// are masked; so are the secrets drawn from the system's entropy (password hashes, the password),
// the audio device's lines (there are many and they follow the others) and the backend's content
// tables (the seed, not the session's doing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "SessionStores.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kArguments = {"--seed", "7", "--seconds", "150"};
const fs::path kRecording = fs::path(ORBITSNARE_TESTS_DIR) / "app" / "recorded";

std::string LogLines(const std::string& out, const fs::path& data) {
  std::istringstream lines(out);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("[I] [Audio] ", 0) == 0) continue;
    for (std::size_t at; (at = line.find(data.string())) != std::string::npos;) line.replace(at, data.string().size(), "<data>");
    kept += apptest::Masked(line) + "\n";
  }
  return kept;
}

TEST(RecordedSeededSessionTest, PrintsTheRecordedLogAndLeavesTheRecordedStores) {
  const fs::path scratch = fs::temp_directory_path() / ("orbitsnare-recorded-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const fs::path data = scratch / "data";
  std::vector<std::string> arguments = kArguments;
  arguments.insert(arguments.end(), {"--data-dir", data.string()});
  const apptest::Ran ran = apptest::RunGame(arguments, scratch);
  const std::string log = "exit " + std::to_string(ran.code) + "\n" + LogLines(ran.out, data);
  const std::string stores = apptest::SessionStores(data);
  fs::remove_all(scratch);

  if (std::getenv("ORBITSNARE_RECORD_SESSION")) {
    fs::create_directories(kRecording);
    std::ofstream(kRecording / "seeded-session.log", std::ios::binary) << log;
    std::ofstream(kRecording / "seeded-session.stores", std::ios::binary) << stores;
    GTEST_SKIP() << "recorded the session in " << kRecording.string();
  }
  const std::string regenerate =
      "\nThe seeded session (orbitsnare --seed 7 --seconds 150) no longer plays as recorded in " + kRecording.string() +
      ". If the change is meant to alter what the session plays, record it anew with scripts/record-session and "
      "commit the recording.";
  const std::string logDifference = apptest::FirstDifference(apptest::ReadAll(kRecording / "seeded-session.log"), log);
  EXPECT_TRUE(logDifference.empty()) << "the log differs at " << logDifference << regenerate;
  const std::string storeDifference = apptest::FirstDifference(apptest::ReadAll(kRecording / "seeded-session.stores"), stores);
  EXPECT_TRUE(storeDifference.empty()) << "the stores differ at " << storeDifference << regenerate;
}

}  // namespace
