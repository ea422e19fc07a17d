// The JSON readers and writers of this folder's records, in one unit so that the JSON library is
// compiled once for all of them.
#include "Scripts/Core/Data/ServerResults/ARSceneResponses.h"
#include "Scripts/Core/Data/ServerResults/BackendErrorJson.h"
#include "Scripts/Core/Data/ServerResults/InventoryUpdate.h"
#include "Scripts/Core/Data/ServerResults/OnAfterLoginResponse.h"
#include "Scripts/Core/Data/ServerResults/OnSpecialRewardsGrantedResponse.h"
#include "Scripts/Core/Data/ServerResults/ServerResultBase.h"
#include "Scripts/Core/Data/ServerResults/ServerResultEquippedItems.h"
#include "Scripts/Core/Data/ServerResults/ServerResultLevelling.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(OnARSceneEndResponse)
ORBITSNARE_JSON_RECORD_CODEC(OnAfterLoginResponse)
ORBITSNARE_JSON_RECORD_CODEC(OnSpecialRewardsGrantedResponse)

}  // namespace game

namespace backend {

ORBITSNARE_JSON_RECORD_CODEC(BackendError)

}  // namespace backend

namespace game::ServerResultData {

ORBITSNARE_JSON_RECORD_CODEC(InventoryUpdateRequest)
ORBITSNARE_JSON_RECORD_CODEC(InventoryUpdateResponse)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultBase)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultAllAfterLogin)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultTasks)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultHubInvasion)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultSimple)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultMapUpdate)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultEquippedItems)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultHealthUpdateResponse)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultARStart)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultDeletedItems)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultLevelling)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultFitness)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultHubVisit)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultAREnd)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultAlienDropOff)
ORBITSNARE_JSON_RECORD_CODEC(ServerResultSimpleLevelling)

}  // namespace game::ServerResultData
