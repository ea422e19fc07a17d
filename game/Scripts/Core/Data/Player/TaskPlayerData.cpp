#include "Scripts/Core/Data/Player/TaskPlayerData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(TaskRewards)

ORBITSNARE_JSON_RECORD_CODEC(ActiveTaskData)

ORBITSNARE_JSON_RECORD_CODEC(TaskPlayerData)

}  // namespace game
