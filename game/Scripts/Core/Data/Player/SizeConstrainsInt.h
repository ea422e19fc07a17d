#pragma once
// A minimum-and-maximum pair, shared by the inventory records and the invasion set-up: the
// contract's record.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/Inventory.h"

namespace game {

using protocol::SizeConstrainsInt;

}  // namespace game
