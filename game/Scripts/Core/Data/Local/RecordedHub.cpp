#include "Scripts/Core/Data/Local/RecordedHub.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(RecordedHub)

}  // namespace game
