#include "Scripts/Core/Data/TitleData/DefaultInventorySizes.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(InventoryTypeConstraint)

ORBITSNARE_JSON_RECORD_CODEC(DefaultInventorySizes)

}  // namespace game
