#include "Scripts/Core/Data/Hubs/HubInfo.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(HubInfo)

}  // namespace game
