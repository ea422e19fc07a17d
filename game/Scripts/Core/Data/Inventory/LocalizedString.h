#pragma once
// The one text the game shows of a catalog item's per-language texts: the entry whose language key
// holds "neutral" in any letter case (the last such entry wins). Other languages are not kept.
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

// Language key to text, in the order the catalog gave them.
using LocalizedTexts = std::vector<std::pair<std::string, std::string>>;

struct LocalizedString {
  std::string Neutral;  // empty when no key is neutral

  LocalizedString() = default;
  explicit LocalizedString(const LocalizedTexts& texts);
};

// Designer assets write it as {"Neutral": "..."}.
void Members(auto& visit, RecordOf<LocalizedString> auto& r) {
  visit("Neutral", r.Neutral);
}
ORBITSNARE_JSON_RECORD(LocalizedString)

}  // namespace game
