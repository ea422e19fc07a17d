#pragma once
// The player's level, experience and health as the backend keeps them.
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct PlayerStats {
  int Level = 0;
  int NextLevelXP = 0;     // total experience at which the next level begins
  int PrevLevelXP = 0;     // total experience at which the current level began
  int CurrentLevelXP = 0;  // experience gained within the current level
  float CurrentHP = 0;
  float MaxHP = 0;
  int TotalXP = 0;

  PlayerStats() = default;
  // Maximum health comes before current health here, unlike the members.
  PlayerStats(int level, int nextLevelXP, int prevLevelXP, int currentLevelXP, float maxHP, float currentHP,
              int totalXP);
};

void Members(auto& visit, RecordOf<PlayerStats> auto& r) {
  visit("Level", r.Level);
  visit("NextLevelXP", r.NextLevelXP);
  visit("PrevLevelXP", r.PrevLevelXP);
  visit("CurrentLevelXP", r.CurrentLevelXP);
  visit("CurrentHP", r.CurrentHP);
  visit("MaxHP", r.MaxHP);
  visit("TotalXP", r.TotalXP);
}
ORBITSNARE_JSON_RECORD(PlayerStats)

}  // namespace game
