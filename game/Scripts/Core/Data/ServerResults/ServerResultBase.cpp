#include "Scripts/Core/Data/ServerResults/ServerResultBase.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game::ServerResultData {

ORBITSNARE_JSON_RECORD_CODEC(ServerResultBase)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultAllAfterLogin)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultTasks)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultHubInvasion)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultSimple)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultMapUpdate)

}  // namespace game::ServerResultData
