#include "Scripts/Core/Data/Player/SizeConstrainsInt.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(SizeConstrainsInt)

}  // namespace game
