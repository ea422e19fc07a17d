#pragma once
// The slot and space limits per item kind ("DefaultInventorySizes"); the player's own sizes
// extend this record. The contract's records, which the service reads from the title too.
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Player/SizeConstrainsInt.h"
#include "protocol/Inventory.h"

namespace game {

using protocol::DefaultInventorySizes;
using protocol::InventoryTypeConstraint;

}  // namespace game
