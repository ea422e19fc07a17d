#include "Scripts/Core/Data/TitleData/AlienXPTitleData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(TierXPData)

ORBITSNARE_JSON_RECORD_CODEC(AlienXPTitleData)

}  // namespace game
