#include "Scripts/Scriptables/OrbitsnareSettings.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(OrbitsnareSettings)

}  // namespace game
