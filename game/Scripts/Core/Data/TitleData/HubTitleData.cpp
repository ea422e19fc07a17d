#include "Scripts/Core/Data/TitleData/HubTitleData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

int HubExperienceBrackets::GetLevelFromExp(int exp) const {
  if (exp < LevelOne) return 1;
  if (exp < LevelTwo) return 2;
  if (exp < LevelThree) return 3;
  if (exp < LevelFour) return 4;
  return 5;
}

int JailTierCapacity::GetTierInfo(int tier) const {
  switch (tier) {
    case 1: return TierOne;
    case 2: return TierTwo;
    case 3: return TierThree;
    default: return -1;
  }
}

const JailTierCapacity* JailInfo::GetTierLevel(int hubLevel) const {
  const std::optional<JailTierCapacity>* level = nullptr;
  switch (hubLevel) {
    case 1: level = &LevelOne; break;
    case 2: level = &LevelTwo; break;
    case 3: level = &LevelThree; break;
    case 4: level = &LevelFour; break;
    case 5: level = &LevelFive; break;
    default: return nullptr;
  }
  return *level ? &**level : nullptr;
}

ORBITSNARE_JSON_RECORD_CODEC(HubExperienceBrackets)

ORBITSNARE_JSON_RECORD_CODEC(JailTierCapacity)

ORBITSNARE_JSON_RECORD_CODEC(JailInfo)

ORBITSNARE_JSON_RECORD_CODEC(HubTitleData)

}  // namespace game
