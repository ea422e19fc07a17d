#pragma once
// The player's side of a fight as the fight-state tracker keeps it: the contract's record.
#include "Scripts/Core/Data/Fight/ItemInstanceRecord.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/FightReport.h"

namespace game {

using protocol::PlayerStateRecord;

}  // namespace game
