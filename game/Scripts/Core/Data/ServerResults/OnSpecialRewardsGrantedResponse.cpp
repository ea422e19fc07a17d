#include "Scripts/Core/Data/ServerResults/OnSpecialRewardsGrantedResponse.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(OnSpecialRewardsGrantedResponse)

}  // namespace game
