#include "Scripts/Core/Data/TitleData/TasksTitleData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(TaskRewardOptions)

ORBITSNARE_JSON_RECORD_CODEC(TaskRewardsTemplate)

ORBITSNARE_JSON_RECORD_CODEC(TaskData)

ORBITSNARE_JSON_RECORD_CODEC(TasksTitleData)

}  // namespace game
