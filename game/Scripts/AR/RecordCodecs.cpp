// The JSON readers and writers of this folder's records, in one unit so that the JSON library is
// compiled once for all of them.
#include "Scripts/AR/ARSceneStartData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(ARSceneStartData)

}  // namespace game
