#pragma once
// One level the player reached, with the health change and the items granted and shown for it:
// the contract's record, which the service writes.
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "protocol/Levelling.h"

namespace game {

using protocol::LevelUpData;

}  // namespace game
