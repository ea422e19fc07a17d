#include "Scripts/Core/Data/ServerResults/OnAfterLoginResponse.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(OnAfterLoginResponse)

}  // namespace game
