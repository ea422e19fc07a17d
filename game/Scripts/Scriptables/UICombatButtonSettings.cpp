#include "Scripts/Scriptables/UICombatButtonSettings.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(UICombatButtonSettings)

ORBITSNARE_JSON_RECORD_CODEC(UIToggleSettings)

}  // namespace game
