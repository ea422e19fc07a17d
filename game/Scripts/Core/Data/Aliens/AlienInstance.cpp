/*
 * Supplies the JSON codec for AlienInstance through the shared macro.
 */
#include "Scripts/Core/Data/Aliens/AlienInstance.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(AlienInstance)

}  // namespace game
