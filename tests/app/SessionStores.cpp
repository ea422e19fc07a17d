/*
 * Turns the data folder a session leaves into one text and finds where two such texts part.
 * SessionStores dumps the three SQLite files in a fixed order and adds the device profile. Each
 * row is first masked by column name, where the name tells what a value is, and then goes through
 * Masked, which knows times and day numbers by their shape. FirstDifference works on any two texts
 * and needs no masking of its own.
 */
#include "SessionStores.h"

#include <sqlite3.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <vector>

#include "GameProcess.h"

namespace apptest {

namespace fs = std::filesystem;

std::string Masked(std::string text) {
  static const std::regex isoTimes(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})?)");
  static const std::regex clockTimes(R"(\d{2}:\d{2}:\d{2}(, \w+, \d{1,2} \w+ \d{4})?)");
  // The name must be the whole JSON key and the number must follow the colon directly: "Day":123
  // becomes "Day":<day>.
  static const std::regex dayNumbers(R"re("(Day|WeekStart)":\d+)re");
  // Full timestamps must go before bare clock times. The other way round, 2024-05-01T10:20:30Z
  // would become 2024-05-01T<time>Z, which the first pattern no longer matches, and the date would
  // stay.
  text = std::regex_replace(text, isoTimes, "<time>");
  text = std::regex_replace(text, clockTimes, "<time>");
  return std::regex_replace(text, dayNumbers, "\"$1\":<day>");
}

namespace {

// Every table of a SQLite file, rows in order, as text.
std::string DumpStore(const fs::path& file, const std::vector<std::string>& skippedTables) {
  sqlite3* db = nullptr;
  // Read-only, so a missing file is an error and is not created. SQLite can hand back a handle
  // even when opening fails, hence the close. The message becomes part of the dump and shows up as
  // a difference.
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
    // SQLite promises no row order without ORDER BY, so two equal stores could otherwise dump
    // differently.
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").c_str(), -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) {
      std::string row;
      for (int column = 0; column < sqlite3_column_count(rows); ++column) {
        const std::string name = sqlite3_column_name(rows, column);
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
        // SQL NULL comes back as a null pointer, from which a std::string must not be built.
        std::string text = value ? value : "NULL";
        if (name.find("hash") != std::string::npos) text = "<secret>";
        // The length is checked first because size() - 3 is unsigned and would wrap round for a
        // shorter name.
        if (name.size() > 3 && name.compare(name.size() - 3, 3, "_us") == 0) text = "<time>";
        row += (column ? " | " : "") + name + "=" + text;
      }
      // In a key and value table the "_us" stands in the key column's value, where the column name
      // check can't see it: "key=start_us | value=123" becomes "key=start_us | value=<time>".
      static const std::regex microsecondValue(R"re((key=\w+_us \| value=)\d+)re");
      dump += std::regex_replace(Masked(row), microsecondValue, "$1<time>") + "\n";
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  return dump;
}

}  // namespace

std::string SessionStores(const fs::path& data) {
  std::string stores = DumpStore(data / "backend.sqlite3", {"catalog_items", "title_data"});
  stores += DumpStore(data / "device.sqlite3", {});
  stores += DumpStore(data / "prefs.sqlite3", {});
  static const std::regex password(R"("password": "[^"]*")");
  stores += "[device-profile.json]\n" +
            std::regex_replace(Masked(apptest::ReadAll(data / "device-profile.json")), password, "\"password\": <secret>");
  return stores;
}

// Names the first line that differs rather than print two whole texts.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string lineA, lineB;
  for (int n = 1;; ++n) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "";
    if (!moreA || !moreB || lineA != lineB)
      return "line " + std::to_string(n) + ":\n  expected: " + (moreA ? lineA : "(nothing)") +
             "\n  actual:   " + (moreB ? lineB : "(nothing)");
  }
}
}  // namespace apptest
