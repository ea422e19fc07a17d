#include "Scripts/Core/Data/Hubs/MapCoordinates.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(MapCoordinates)

}  // namespace game
