#include "Scripts/Core/Data/Hubs/MapUpdateInfo.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(MapUpdateInfo)

}  // namespace game
