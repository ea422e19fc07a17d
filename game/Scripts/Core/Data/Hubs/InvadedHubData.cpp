#include "Scripts/Core/Data/Hubs/InvadedHubData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(InvadedHubData)

}  // namespace game
