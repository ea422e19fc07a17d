// The JSON readers and writers of this folder's records, in one unit so that the JSON library is
// compiled once for all of them.
#include "Scripts/Core/Data/Hubs/HubResponses.h"
#include "Scripts/Core/Data/Hubs/HubUpdateInfo.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(OnHubVisitedResponse)
ORBITSNARE_JSON_RECORD_CODEC(OnHubAlienOffloadResponse)
ORBITSNARE_JSON_RECORD_CODEC(InvasionRewardResponse)
ORBITSNARE_JSON_RECORD_CODEC(HubUpdateInfo)

}  // namespace game
