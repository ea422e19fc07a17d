#include "Scripts/Scriptables/CameraZoomSettings.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(CameraZoomSettings)

}  // namespace game
