// The JSON readers and writers of this folder's records, in one unit so that the JSON library is
// compiled once for all of them.
#include "Scripts/Core/Data/Inventory/InventoryItem.h"
#include "Scripts/Core/Data/Inventory/RemoveItemFromInventoryResponse.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(InventoryItem)
ORBITSNARE_JSON_RECORD_CODEC(RemoveItemFromInventoryResponse)

}  // namespace game
