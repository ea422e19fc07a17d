/*
 * Defines a plain record of counters and lists its members once for the JSON code to visit.
 */
#pragma once
// How often the player met, caught and killed one alien kind.
#include <string>
#include <utility>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct EncounteredAlien {
  std::string FriendlyId;
  int CaughtCount = 0;
  int KilledCount = 0;
  int MetCount = 0;

  // Declared explicitly because the constructor below would otherwise suppress it.
  EncounteredAlien() = default;
  EncounteredAlien(std::string friendlyId, int caughtCount, int killedCount, int metCount)
      : FriendlyId(std::move(friendlyId)), CaughtCount(caughtCount), KilledCount(killedCount), MetCount(metCount) {}
};

// The strings name the members in JSON, so renaming one changes the data format.
void Members(auto& visit, RecordOf<EncounteredAlien> auto& r) {
  visit("FriendlyId", r.FriendlyId);
  visit("CaughtCount", r.CaughtCount);
  visit("KilledCount", r.KilledCount);
  visit("MetCount", r.MetCount);
}
ORBITSNARE_JSON_RECORD(EncounteredAlien)

}  // namespace game
