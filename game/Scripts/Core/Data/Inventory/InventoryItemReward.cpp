#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(InventoryItemReward)

}  // namespace game
