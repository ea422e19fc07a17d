#include "Scripts/Core/Data/Hubs/InvasionInfo.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(InvasionInfo)

}  // namespace game
