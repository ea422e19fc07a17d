#pragma once
// The report of a fight scene's start ("OnARSceneStart"): the contract's record, which the service
// reads through the same list.
#include "Scripts/Core/Data/Hubs/InvasionInfo.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/FightStart.h"

namespace game {

using protocol::ARSceneStartData;

}  // namespace game
