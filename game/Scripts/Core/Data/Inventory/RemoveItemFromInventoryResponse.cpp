#include "Scripts/Core/Data/Inventory/RemoveItemFromInventoryResponse.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(RemoveItemFromInventoryResponse)

}  // namespace game
