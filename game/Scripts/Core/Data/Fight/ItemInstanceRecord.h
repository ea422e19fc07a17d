#pragma once
// What the fight did with one gun or shield of the player, filled by the fight-state tracker:
// the contract's record.
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/FightReport.h"

namespace game {

using protocol::ItemInstanceRecord;

}  // namespace game
