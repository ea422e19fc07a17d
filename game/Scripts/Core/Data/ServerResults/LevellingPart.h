#pragma once
// The levelling part that many backend answers share: the player's stats, the levels reached, the
// item rewards, the instances, the sizes and the tasks, each optional. The answers that carry it
// derive from this record and take its members into their lists with
// `Members(visit, AsBase<ServerResultData::LevellingPart>(r))`, so that one non-template step of
// the result parser applies the part of every kind of answer alike.
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"

namespace game::ServerResultData {

struct LevellingPart {
  std::optional<PlayerStats> CurrentStats;
  std::optional<std::vector<LevelUpData>> LevelsReached;
  std::optional<std::vector<InventoryItemReward>> ItemRewards;
  std::optional<PlayerInventoryInstances> ItemInstances;
  std::optional<PlayerInventorySizes> InventorySizes;
  std::optional<TaskPlayerData> ActiveTasks;
};

void Members(auto& visit, RecordOf<LevellingPart> auto& r) {
  visit("CurrentStats", r.CurrentStats);
  visit("LevelsReached", r.LevelsReached);
  visit("ItemRewards", r.ItemRewards);
  visit("ItemInstances", r.ItemInstances);
  visit("InventorySizes", r.InventorySizes);
  visit("ActiveTasks", r.ActiveTasks);
}

template <class R>
const LevellingPart& LevellingPartOf(const R& result) {
  return result;
}

}  // namespace game::ServerResultData
