#include "Scripts/Core/Data/Player/PlayerFitnessInfo.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(PlayerFitnessInfo)

}  // namespace game
