#include "Scripts/Core/Data/Inventory/InventoryItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(InventoryItem)

}  // namespace game
