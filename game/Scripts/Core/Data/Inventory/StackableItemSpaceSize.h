#pragma once
// The state of one stackable item kind: how many the player owns, the most the stack may hold,
// and its marks. The contract's record, which the service writes.
#include "Scripts/Core/Data/Player/SizeConstrainsInt.h"
#include "protocol/Inventory.h"

namespace game {

using protocol::StackableItemSpaceSize;

}  // namespace game
