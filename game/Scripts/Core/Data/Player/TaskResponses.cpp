#include "Scripts/Core/Data/Player/TaskResponses.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(CreateTaskResponse)
ORBITSNARE_JSON_RECORD_CODEC(ResolveTaskResponse)

}  // namespace game
