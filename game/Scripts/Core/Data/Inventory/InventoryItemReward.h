#pragma once
// One reward of a backend answer: the items added to the inventory and the items to show. The
// contract's record, which the service writes.
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "protocol/Inventory.h"

namespace game {

using protocol::InventoryItemReward;

}  // namespace game
