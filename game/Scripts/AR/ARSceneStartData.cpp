/*
 * Puts the record's JSON codec, supplied by a macro, into this source.
 */
#include "Scripts/AR/ARSceneStartData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(ARSceneStartData)

}  // namespace game
