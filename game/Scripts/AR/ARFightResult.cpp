/*
 * Defines the JSON codec for the fight's end report.
 */
#include "Scripts/AR/ARFightResult.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(ARFightResult)

}  // namespace game
