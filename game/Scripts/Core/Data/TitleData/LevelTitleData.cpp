#include "Scripts/Core/Data/TitleData/LevelTitleData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(IncrementData)

ORBITSNARE_JSON_RECORD_CODEC(LevelTitleData)

}  // namespace game
