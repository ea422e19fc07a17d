#pragma once
// The levelling part that many backend answers share: stats, levels reached, rewards, instances,
// sizes and tasks, each optional. The answer records hold these members themselves; their member
// lists take this part from here, so that every such record reads and writes it the same way.
#include <string_view>

namespace game {

void LevellingMembers(auto& visit, auto& r) {
  visit("CurrentStats", r.CurrentStats);
  visit("LevelsReached", r.LevelsReached);
  visit("ItemRewards", r.ItemRewards);
  visit("ItemInstances", r.ItemInstances);
  visit("InventorySizes", r.InventorySizes);
  visit("ActiveTasks", r.ActiveTasks);
}

}  // namespace game
