#include "Scripts/Core/Data/TitleData/DamageTypesSetupTitleData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(DamageTypesSetupTitleData)

}  // namespace game
