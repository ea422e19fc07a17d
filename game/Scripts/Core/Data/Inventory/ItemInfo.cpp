#include "Scripts/Core/Data/Inventory/ItemInfo.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include <utility>

namespace game {

ItemInfo::ItemInfo(bool stackable, int amount, std::string friendlyID, std::string uniqueID,
                   std::optional<std::vector<int>> instancesIds)
    : Stackable(stackable),
      Amount(amount),
      Id{FRIENDLY_ID_TYPE, std::move(friendlyID)},
      UniqueId(std::move(uniqueID)),
      InstancesIds(std::move(instancesIds)) {}

ORBITSNARE_JSON_RECORD_CODEC(ItemInfo)

}  // namespace game
