#pragma once
// The levelling part that many backend answers share (the contract's record, which the service
// writes): the player's stats, the levels reached, the item rewards, the instances, the sizes and
// the tasks, each optional. The answers that carry it derive from this record and take its members
// into their lists with `Members(visit, AsBase<ServerResultData::LevellingPart>(r))`, so that one
// non-template step of the result parser applies the part of every kind of answer alike.
#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "protocol/Levelling.h"

namespace game::ServerResultData {

using protocol::LevellingPart;

template <class R>
const LevellingPart& LevellingPartOf(const R& result) {
  return result;
}

}  // namespace game::ServerResultData
