#pragma once
// Experience granted for aliens, per tier ("AlienXPList").
#include <optional>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct TierXPData {
  int Tier1 = 0;
  int Tier2 = 0;
  int Tier3 = 0;

  TierXPData() = default;
  TierXPData(int tier1, int tier2, int tier3) : Tier1(tier1), Tier2(tier2), Tier3(tier3) {}
};

// On the wire `Kill` and `Catch` are "kill" and "catch".
struct AlienXPTitleData {
  std::optional<TierXPData> Kill;   // for defeating an alien
  std::optional<TierXPData> Catch;  // for catching one
  int LeftOnShelter = 0;            // carried, not read

  AlienXPTitleData() = default;
  AlienXPTitleData(std::optional<TierXPData> killXP, std::optional<TierXPData> catchXP, int leftOnShelter)
      : Kill(killXP), Catch(catchXP), LeftOnShelter(leftOnShelter) {}
};

void Members(auto& visit, RecordOf<TierXPData> auto& r) {
  visit("Tier1", r.Tier1);
  visit("Tier2", r.Tier2);
  visit("Tier3", r.Tier3);
}
ORBITSNARE_JSON_RECORD(TierXPData)
void Members(auto& visit, RecordOf<AlienXPTitleData> auto& r) {
  visit("kill", r.Kill);
  visit("catch", r.Catch);
  visit("LeftOnShelter", r.LeftOnShelter);
}
ORBITSNARE_JSON_RECORD(AlienXPTitleData)

}  // namespace game
