#pragma once
// The player's owned instances of non-stackable items, grouped by item kind: the contract's
// records, which the service writes.
#include <string>

#include "Scripts/Core/Data/Inventory/ItemInstanceProperty.h"
#include "protocol/Inventory.h"

namespace game {

using protocol::InventoryItemProperties;
using protocol::PlayerInventoryInstances;

// The instance number of the kind's first instance; 0, with an error log, when there is none.
int GetFirstRecordID(const PlayerInventoryInstances& instances, const std::string& friendlyId);

}  // namespace game
