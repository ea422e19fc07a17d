#pragma once
// Hub levels and jail capacities ("HubData"). On the wire the brackets are "Exp".
#include <optional>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

// Experience thresholds of the hub room levels.
struct HubExperienceBrackets {
  int LevelOne = 0;
  int LevelTwo = 0;
  int LevelThree = 0;
  int LevelFour = 0;
  int LevelFive = 0;

  HubExperienceBrackets() = default;
  HubExperienceBrackets(int levelOne, int levelTwo, int levelThree, int levelFour, int levelFive)
      : LevelOne(levelOne), LevelTwo(levelTwo), LevelThree(levelThree), LevelFour(levelFour), LevelFive(levelFive) {}

  // 1 below `LevelOne`, 2 below `LevelTwo`, ..., otherwise 5.
  int GetLevelFromExp(int exp) const;
};

// How many aliens of each tier a jail holds at one level.
struct JailTierCapacity {
  int TierOne = 0;
  int TierTwo = 0;
  int TierThree = 0;

  JailTierCapacity() = default;
  JailTierCapacity(int tierOne, int tierTwo, int tierThree) : TierOne(tierOne), TierTwo(tierTwo), TierThree(tierThree) {}

  // The capacity for tiers 1 to 3, -1 for any other tier.
  int GetTierInfo(int tier) const;
};

struct JailInfo {
  int ClearTime = 0;  // hours after a hub's last clear at which its jail is cleared
  std::optional<JailTierCapacity> LevelOne;
  std::optional<JailTierCapacity> LevelTwo;
  std::optional<JailTierCapacity> LevelThree;
  std::optional<JailTierCapacity> LevelFour;
  std::optional<JailTierCapacity> LevelFive;

  JailInfo() = default;
  JailInfo(int clearTime, std::optional<JailTierCapacity> levelOne, std::optional<JailTierCapacity> levelTwo,
           std::optional<JailTierCapacity> levelThree, std::optional<JailTierCapacity> levelFour,
           std::optional<JailTierCapacity> levelFive)
      : ClearTime(clearTime),
        LevelOne(levelOne),
        LevelTwo(levelTwo),
        LevelThree(levelThree),
        LevelFour(levelFour),
        LevelFive(levelFive) {}

  // The capacity of hub levels 1 to 5, none for any other level.
  const JailTierCapacity* GetTierLevel(int hubLevel) const;
};

struct HubTitleData {
  std::optional<HubExperienceBrackets> hubExperienceBrackets;
  std::optional<game::JailInfo> JailInfo;

  HubTitleData() = default;
  HubTitleData(std::optional<HubExperienceBrackets> brackets, std::optional<game::JailInfo> jailInfo)
      : hubExperienceBrackets(brackets), JailInfo(jailInfo) {}
};

void Members(auto& visit, RecordOf<HubExperienceBrackets> auto& r) {
  visit("LevelOne", r.LevelOne);
  visit("LevelTwo", r.LevelTwo);
  visit("LevelThree", r.LevelThree);
  visit("LevelFour", r.LevelFour);
  visit("LevelFive", r.LevelFive);
}
ORBITSNARE_JSON_RECORD(HubExperienceBrackets)
void Members(auto& visit, RecordOf<JailTierCapacity> auto& r) {
  visit("TierOne", r.TierOne);
  visit("TierTwo", r.TierTwo);
  visit("TierThree", r.TierThree);
}
ORBITSNARE_JSON_RECORD(JailTierCapacity)
void Members(auto& visit, RecordOf<JailInfo> auto& r) {
  visit("ClearTime", r.ClearTime);
  visit("LevelOne", r.LevelOne);
  visit("LevelTwo", r.LevelTwo);
  visit("LevelThree", r.LevelThree);
  visit("LevelFour", r.LevelFour);
  visit("LevelFive", r.LevelFive);
}
ORBITSNARE_JSON_RECORD(JailInfo)
void Members(auto& visit, RecordOf<HubTitleData> auto& r) {
  visit("Exp", r.hubExperienceBrackets);
  visit("JailInfo", r.JailInfo);
}
ORBITSNARE_JSON_RECORD(HubTitleData)

}  // namespace game
