#pragma once
// The backend's record of one owned instance of a non-stackable item, and its chargeable variant:
// the contract's records, which travel with their "$type" (protocol/Inventory.h).
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/Inventory.h"

namespace game {

using protocol::AsChargeable;
using protocol::ChargeableInstanceProperty;
using protocol::ItemInstanceProperty;

}  // namespace game
