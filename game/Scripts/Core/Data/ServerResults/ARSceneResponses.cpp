#include "Scripts/Core/Data/ServerResults/ARSceneResponses.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(OnARSceneStartResponse)

ORBITSNARE_JSON_RECORD_CODEC(OnARSceneEndResponse)

}  // namespace game
