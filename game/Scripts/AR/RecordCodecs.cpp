// The JSON readers and writers of this folder's records, in one unit so that the JSON library is
// compiled once for all of them.
#include "Scripts/AR/ARFightResult.h"
#include "Scripts/AR/ARSceneStartData.h"
#include "Scripts/AR/PlayerStateRecord.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(ARFightResult)
ORBITSNARE_JSON_RECORD_CODEC(ARSceneStartData)
ORBITSNARE_JSON_RECORD_CODEC(PlayerStateRecord)

}  // namespace game
