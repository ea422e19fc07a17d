/*
 * Supplies the JSON codec for EncounteredAlien through the shared macro.
 */
#include "Scripts/Core/Data/Aliens/EncounteredAlien.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(EncounteredAlien)

}  // namespace game
