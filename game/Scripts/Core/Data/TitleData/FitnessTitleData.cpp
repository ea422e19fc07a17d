#include "Scripts/Core/Data/TitleData/FitnessTitleData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(FitnessTitleData)

}  // namespace game
