#include "Scripts/Core/Data/Local/DebugData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(DebugData)

}  // namespace game
