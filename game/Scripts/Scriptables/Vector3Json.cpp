#include "Scripts/Scriptables/Vector3Json.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace glm {

ORBITSNARE_JSON_RECORD_CODEC(vec3)

}  // namespace glm
