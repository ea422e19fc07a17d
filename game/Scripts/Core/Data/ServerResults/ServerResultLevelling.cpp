#include "Scripts/Core/Data/ServerResults/ServerResultLevelling.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game::ServerResultData {

ORBITSNARE_JSON_RECORD_CODEC(ServerResultLevelling)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultFitness)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultHubVisit)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultAREnd)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultAlienDropOff)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultSimpleLevelling)

}  // namespace game::ServerResultData
