#pragma once
// The levelling part that many of the backend's answers share: the player's stats, the levels
// reached, the item rewards, the instances, the sizes and the tasks, each left out when the call did
// not change it. The service writes it from this record; the game's answers that carry it derive
// from it and take its members into their lists with `Members(visit, AsBase<LevellingPart>(r))`.
#include <optional>
#include <vector>

#include "protocol/Inventory.h"
#include "protocol/Items.h"
#include "protocol/JsonRecord.h"
#include "protocol/Tasks.h"

namespace protocol {

// The player's level, experience and health as the backend keeps them.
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
              int totalXP)
      : Level(level),
        NextLevelXP(nextLevelXP),
        PrevLevelXP(prevLevelXP),
        CurrentLevelXP(currentLevelXP),
        CurrentHP(currentHP),
        MaxHP(maxHP),
        TotalXP(totalXP) {}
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

// One level the player reached, with the health change and the items granted and shown for it.
struct LevelUpData {
  int Level = 0;
  float PreviousHealth = 0;  // maximum health before the level-up
  float NewHealth = 0;       // maximum health after it
  std::optional<std::vector<ItemInfo>> ObtainedItems;
  std::optional<std::vector<ItemInfo>> ShownItems;
};

void Members(auto& visit, RecordOf<LevelUpData> auto& r) {
  visit("Level", r.Level);
  visit("PreviousHealth", r.PreviousHealth);
  visit("NewHealth", r.NewHealth);
  visit("ObtainedItems", r.ObtainedItems);
  visit("ShownItems", r.ShownItems);
}
ORBITSNARE_JSON_RECORD(LevelUpData)

// "CurrentStats" always (the backend's stats are the truth); "LevelsReached" when levels were
// gained (an empty list still opens the game's level-up path); "ItemRewards" when there are some;
// "ItemInstances" and "InventorySizes" whenever the inventory changed (the game looks up every
// granted instance in them); "ActiveTasks" when the tasks changed.
struct LevellingPart {
  std::optional<PlayerStats> CurrentStats;
  std::optional<std::vector<LevelUpData>> LevelsReached;
  std::optional<std::vector<InventoryItemReward>> ItemRewards;
  std::optional<PlayerInventoryInstances> ItemInstances;
  std::optional<PlayerInventorySizes> InventorySizes;
  std::optional<TaskPlayerData> ActiveTasks;
};

void Members(auto& visit, RecordOf<LevellingPart> auto& r) {
  visit("CurrentStats", r.CurrentStats, kOmittedWhenEmpty);
  visit("LevelsReached", r.LevelsReached, kOmittedWhenEmpty);
  visit("ItemRewards", r.ItemRewards, kOmittedWhenEmpty);
  visit("ItemInstances", r.ItemInstances, kOmittedWhenEmpty);
  visit("InventorySizes", r.InventorySizes, kOmittedWhenEmpty);
  visit("ActiveTasks", r.ActiveTasks, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(LevellingPart)

}  // namespace protocol
