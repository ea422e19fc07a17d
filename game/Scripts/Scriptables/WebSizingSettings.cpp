#include "Scripts/Scriptables/WebSizingSettings.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "Scripts/Scriptables/Vector3Json.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(WebSizingSettings)

}  // namespace game
