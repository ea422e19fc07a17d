// The JSON readers and writers of this folder's records, in one unit so that the JSON library is
// compiled once for all of them.
#include "Scripts/Core/Data/TitleData/AlienXPTitleData.h"
#include "Scripts/Core/Data/TitleData/DamageTypesSetupTitleData.h"
#include "Scripts/Core/Data/TitleData/FitnessTitleData.h"
#include "Scripts/Core/Data/TitleData/LevelRewardTitleData.h"
#include "Scripts/Core/Data/TitleData/LevelTitleData.h"
#include "Scripts/Core/Data/TitleData/TasksTitleData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(TierXPData)
ORBITSNARE_JSON_RECORD_CODEC(AlienXPTitleData)
ORBITSNARE_JSON_RECORD_CODEC(DamageTypesSetupTitleData)
ORBITSNARE_JSON_RECORD_CODEC(FitnessTitleData)
ORBITSNARE_JSON_RECORD_CODEC(Items)
ORBITSNARE_JSON_RECORD_CODEC(Rewards)
ORBITSNARE_JSON_RECORD_CODEC(LevelRewardTitleData)
ORBITSNARE_JSON_RECORD_CODEC(IncrementData)
ORBITSNARE_JSON_RECORD_CODEC(LevelTitleData)
ORBITSNARE_JSON_RECORD_CODEC(TaskRewardOptions)
ORBITSNARE_JSON_RECORD_CODEC(TaskRewardsTemplate)
ORBITSNARE_JSON_RECORD_CODEC(TaskData)
ORBITSNARE_JSON_RECORD_CODEC(TasksTitleData)

}  // namespace game
