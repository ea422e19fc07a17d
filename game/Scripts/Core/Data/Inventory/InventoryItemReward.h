#pragma once
// One reward of a backend answer: the items added to the inventory and the items to show.
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemInfo.h"

namespace game {

struct InventoryItemReward {
  std::optional<std::vector<ItemInfo>> ObtainedItems;
  std::optional<std::vector<ItemInfo>> ShownItems;

  InventoryItemReward() = default;
  InventoryItemReward(std::optional<std::vector<ItemInfo>> obtainedItems, std::optional<std::vector<ItemInfo>> shownItems)
      : ObtainedItems(std::move(obtainedItems)), ShownItems(std::move(shownItems)) {}
};

void Members(auto& visit, RecordOf<InventoryItemReward> auto& r) {
  visit("ObtainedItems", r.ObtainedItems);
  visit("ShownItems", r.ShownItems);
}
ORBITSNARE_JSON_RECORD(InventoryItemReward)

}  // namespace game
