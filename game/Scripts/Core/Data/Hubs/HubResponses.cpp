#include "Scripts/Core/Data/Hubs/HubResponses.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(OnHubVisitedResponse)
ORBITSNARE_JSON_RECORD_CODEC(OnHubAlienOffloadResponse)
ORBITSNARE_JSON_RECORD_CODEC(InvasionRewardResponse)
ORBITSNARE_JSON_RECORD_CODEC(OnMapUpdateResponse)

}  // namespace game
