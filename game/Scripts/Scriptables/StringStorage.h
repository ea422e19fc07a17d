#pragma once
// Texts addressed by index (narrator lines, the loading screen's time-out texts).
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct StringStorage {
  std::string name;  // the asset's name, for the log
  std::string Description;
  std::vector<std::string> Strings;

  // None, with the error logged, when the index is out of range.
  std::optional<std::string> GetString(int index) const;
};

void Members(auto& visit, RecordOf<StringStorage> auto& r) {
  visit("name", r.name);
  visit("Description", r.Description);
  visit("Strings", r.Strings);
}
ORBITSNARE_JSON_RECORD(StringStorage)

}  // namespace game
