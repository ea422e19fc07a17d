#include "Scripts/Core/Data/Player/UpdateFitnessDataResponse.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(UpdateFitnessDataResponse)

}  // namespace game
