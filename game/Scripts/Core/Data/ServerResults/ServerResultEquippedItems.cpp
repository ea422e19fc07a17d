#include "Scripts/Core/Data/ServerResults/ServerResultEquippedItems.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game::ServerResultData {

ORBITSNARE_JSON_RECORD_CODEC(ServerResultEquippedItems)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultHealthUpdateResponse)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultARStart)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultDeletedItems)

}  // namespace game::ServerResultData
