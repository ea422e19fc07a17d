#include "Scripts/Core/Data/TitleData/LevelRewardTitleData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(Items)

ORBITSNARE_JSON_RECORD_CODEC(Rewards)

ORBITSNARE_JSON_RECORD_CODEC(LevelRewardTitleData)

}  // namespace game
