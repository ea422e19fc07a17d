#include "Scripts/Core/Data/Player/MilestoneData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(MilestoneData)

}  // namespace game
