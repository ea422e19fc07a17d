#include "Scripts/Scriptables/BootSettings.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(BootSettings)

}  // namespace game
