/*
 * Expands the JSON codec macro for PlayerStateRecord in this unit.
 */
#include "Scripts/AR/PlayerStateRecord.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(PlayerStateRecord)

}  // namespace game
