#include "Scripts/Core/Data/Hubs/HubUpdateInfo.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(HubUpdateInfo)

}  // namespace game
