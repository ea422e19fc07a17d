/*
 * Supplies the JSON codec for AlienProperties through the shared macro.
 */
#include "Scripts/Core/Data/Aliens/AlienProperties.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(AlienProperties)

}  // namespace game
