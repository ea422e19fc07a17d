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
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kArguments = {"--seed", "7", "--seconds", "150"};
const fs::path kRecording = fs::path(ORBITSNARE_TESTS_DIR) / "app" / "recorded";

std::string Masked(std::string text) {
  static const std::regex isoTimes(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})?)");
  static const std::regex clockTimes(R"(\d{2}:\d{2}:\d{2}(, \w+, \d{1,2} \w+ \d{4})?)");
  static const std::regex dayNumbers(R"re("(Day|WeekStart)":\d+)re");
  text = std::regex_replace(text, isoTimes, "<time>");
  text = std::regex_replace(text, clockTimes, "<time>");
  return std::regex_replace(text, dayNumbers, "\"$1\":<day>");
}

std::string LogLines(const std::string& out, const fs::path& data) {
  std::istringstream lines(out);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("[I] [Audio] ", 0) == 0) continue;
    for (std::size_t at; (at = line.find(data.string())) != std::string::npos;) line.replace(at, data.string().size(), "<data>");
    kept += Masked(line) + "\n";
  }
  return kept;
}

// Every table of a SQLite file, rows in order, as text.
std::string DumpStore(const fs::path& file, const std::vector<std::string>& skippedTables) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "cannot open " + file.filename().string() + "\n";
  }
  std::string dump;
  std::vector<std::string> tables;
  sqlite3_stmt* list = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &list, nullptr);
  while (sqlite3_step(list) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  sqlite3_finalize(list);
  for (const auto& table : tables) {
    if (std::find(skippedTables.begin(), skippedTables.end(), table) != skippedTables.end()) continue;
    dump += "[" + file.filename().string() + " " + table + "]\n";
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").c_str(), -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) {
      std::string row;
      for (int column = 0; column < sqlite3_column_count(rows); ++column) {
        const std::string name = sqlite3_column_name(rows, column);
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
        std::string text = value ? value : "NULL";
        if (name.find("hash") != std::string::npos) text = "<secret>";
        if (name.size() > 3 && name.compare(name.size() - 3, 3, "_us") == 0) text = "<time>";
        row += (column ? " | " : "") + name + "=" + text;
      }
      static const std::regex microsecondValue(R"re((key=\w+_us \| value=)\d+)re");
      dump += std::regex_replace(Masked(row), microsecondValue, "$1<time>") + "\n";
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  return dump;
}

std::string Stores(const fs::path& data) {
  std::string stores = DumpStore(data / "backend.sqlite3", {"catalog_items", "title_data"});
  stores += DumpStore(data / "device.sqlite3", {});
  stores += DumpStore(data / "prefs.sqlite3", {});
  static const std::regex password(R"("password": "[^"]*")");
  stores += "[device-profile.json]\n" +
            std::regex_replace(Masked(apptest::ReadAll(data / "device-profile.json")), password, "\"password\": <secret>");
  return stores;
}

// Names the first line that differs rather than print two whole texts.
std::string FirstDifference(const std::string& recorded, const std::string& played) {
  std::istringstream a(recorded), b(played);
  std::string lineA, lineB;
  for (int n = 1;; ++n) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "";
    if (!moreA || !moreB || lineA != lineB)
      return "line " + std::to_string(n) + ":\n  recorded: " + (moreA ? lineA : "(nothing)") +
             "\n  played:   " + (moreB ? lineB : "(nothing)");
  }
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
  const std::string stores = Stores(data);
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
  const std::string logDifference = FirstDifference(apptest::ReadAll(kRecording / "seeded-session.log"), log);
  EXPECT_TRUE(logDifference.empty()) << "the log differs at " << logDifference << regenerate;
  const std::string storeDifference = FirstDifference(apptest::ReadAll(kRecording / "seeded-session.stores"), stores);
  EXPECT_TRUE(storeDifference.empty()) << "the stores differ at " << storeDifference << regenerate;
}

}  // namespace
