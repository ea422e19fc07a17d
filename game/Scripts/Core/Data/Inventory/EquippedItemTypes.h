#pragma once
// The player's equipment: the contract's records, which the service stores and answers with.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/Equipment.h"

namespace game {

using protocol::EquippedItemData;
using protocol::EquippedItemType;
using protocol::EquippedItemTypes;

}  // namespace game
