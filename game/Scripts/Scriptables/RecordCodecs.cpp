// The JSON readers and writers of this folder's records, in one unit so that the JSON library is
// compiled once for all of them.
#include "Scripts/Scriptables/BootSettings.h"
#include "Scripts/Scriptables/CameraZoomSettings.h"
#include "Scripts/Scriptables/OrbitsnareSettings.h"
#include "Scripts/Scriptables/PrefabDatabase.h"
#include "Scripts/Scriptables/ScaleSettings.h"
#include "Scripts/Scriptables/UICombatButtonSettings.h"
#include "Scripts/Scriptables/ValidPlaneCheck.h"
#include "Scripts/Scriptables/Vector3Json.h"
#include "Scripts/Scriptables/WebSizingSettings.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(BootSettings)
ORBITSNARE_JSON_RECORD_CODEC(CameraZoomSettings)
ORBITSNARE_JSON_RECORD_CODEC(OrbitsnareSettings)
ORBITSNARE_JSON_RECORD_CODEC(PrefabDatabase)
ORBITSNARE_JSON_RECORD_CODEC(ScaleSettings)
ORBITSNARE_JSON_RECORD_CODEC(UICombatButtonSettings)
ORBITSNARE_JSON_RECORD_CODEC(UIToggleSettings)
ORBITSNARE_JSON_RECORD_CODEC(ValidPlaneCheck)
ORBITSNARE_JSON_RECORD_CODEC(WebSizingSettings)

}  // namespace game

namespace glm {

ORBITSNARE_JSON_RECORD_CODEC(vec3)

}  // namespace glm
