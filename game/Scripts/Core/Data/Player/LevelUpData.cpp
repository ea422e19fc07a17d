#include "Scripts/Core/Data/Player/LevelUpData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(LevelUpData)

}  // namespace game
