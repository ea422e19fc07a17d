#include "Scripts/Core/Data/Hubs/MapHubUpdateResult.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(MapHubUpdateResult)

}  // namespace game
