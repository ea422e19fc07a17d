#include "Scripts/Core/Data/Inventory/CatalogAlternateId.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(CatalogAlternateId)

}  // namespace game
