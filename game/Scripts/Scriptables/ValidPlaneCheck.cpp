#include "Scripts/Scriptables/ValidPlaneCheck.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(ValidPlaneCheck)

}  // namespace game
