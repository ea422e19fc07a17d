/*
 * Makes the grid's empty slots, a new object for each call, and filters them and null entries out
 * of a list.
 */
#include "Scripts/UI/Inventory/InventoryItemList.h"

namespace game {

std::shared_ptr<InventoryItemInstance> MakeEmptySlot() {
  return std::make_shared<InventoryItemInstance>(false, nullptr, 1);
}

InventoryItemList ItemsWithDefinition(const InventoryItemList& list) {
  InventoryItemList items;
  for (const auto& entry : list)
    if (entry && entry->ItemTemplate) items.push_back(entry);
  return items;
}

}  // namespace game
