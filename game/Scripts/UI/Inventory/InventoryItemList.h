#pragma once
// A list the inventory grid shows: entries of the run-time inventory, possibly followed by empty
// slots (entries without a definition).
#include <memory>
#include <vector>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"

namespace game {

using InventoryItemList = std::vector<std::shared_ptr<InventoryItemInstance>>;

// An empty slot: not stackable, no definition, amount 1, an empty instance record.
std::shared_ptr<InventoryItemInstance> MakeEmptySlot();
inline bool IsEmptySlot(const InventoryItemInstance& entry) { return entry.ItemTemplate == nullptr; }
// The entries that have a definition.
InventoryItemList ItemsWithDefinition(const InventoryItemList& list);

}  // namespace game
