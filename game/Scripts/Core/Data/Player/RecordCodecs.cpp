// The JSON readers and writers of this folder's records, in one unit so that the JSON library is
// compiled once for all of them.
#include "Scripts/Core/Data/Player/MilestoneData.h"
#include "Scripts/Core/Data/Player/PlayerFitnessInfo.h"
#include "Scripts/Core/Data/Player/TaskClientData.h"
#include "Scripts/Core/Data/Player/TaskResponses.h"
#include "Scripts/Core/Data/Player/UpdateFitnessDataResponse.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(MilestoneData)
ORBITSNARE_JSON_RECORD_CODEC(PlayerFitnessInfo)
ORBITSNARE_JSON_RECORD_CODEC(TaskClientData)
ORBITSNARE_JSON_RECORD_CODEC(CreateTaskResponse)
ORBITSNARE_JSON_RECORD_CODEC(ResolveTaskResponse)
ORBITSNARE_JSON_RECORD_CODEC(UpdateFitnessDataResponse)

}  // namespace game
