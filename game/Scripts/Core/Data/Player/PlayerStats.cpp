#include "Scripts/Core/Data/Player/PlayerStats.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

PlayerStats::PlayerStats(int level, int nextLevelXP, int prevLevelXP, int currentLevelXP, float maxHP,
                         float currentHP, int totalXP)
    : Level(level),
      NextLevelXP(nextLevelXP),
      PrevLevelXP(prevLevelXP),
      CurrentLevelXP(currentLevelXP),
      CurrentHP(currentHP),
      MaxHP(maxHP),
      TotalXP(totalXP) {}

ORBITSNARE_JSON_RECORD_CODEC(PlayerStats)

}  // namespace game
