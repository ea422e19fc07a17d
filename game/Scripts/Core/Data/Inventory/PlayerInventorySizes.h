#pragma once
// The player's own inventory limits per item kind, and the state of each stackable kind: the
// contract's record, which the service writes.
#include "Scripts/Core/Data/Inventory/StackableItemSpaceSize.h"
#include "Scripts/Core/Data/TitleData/DefaultInventorySizes.h"
#include "protocol/Inventory.h"

namespace game {

using protocol::PlayerInventorySizes;

}  // namespace game
