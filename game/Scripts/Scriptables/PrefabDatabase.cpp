#include "Scripts/Scriptables/PrefabDatabase.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(PrefabDatabase)

}  // namespace game
