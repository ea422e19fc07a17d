#include "Scripts/Core/Data/Player/TaskClientData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(TaskClientData)

}  // namespace game
