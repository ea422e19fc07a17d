#include "Scripts/Core/Data/ServerResults/InventoryUpdate.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game::ServerResultData {

ORBITSNARE_JSON_RECORD_CODEC(InventoryUpdateRequest)
ORBITSNARE_JSON_RECORD_CODEC(InventoryUpdateResponse)

}  // namespace game::ServerResultData
