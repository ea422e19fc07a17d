#include "Scripts/Core/Data/Fight/ItemInstanceRecord.h"

#include <utility>

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ItemInstanceRecord::ItemInstanceRecord(const std::string& friendlyId, int instanceId, InventoryItemType weaponType,
                                       game::AmmoType ammoType, std::string ammoFriendlyId)
    : ItemInfo(false, 1, friendlyId, "", std::vector<int>{instanceId}),
      WeaponType(weaponType),
      AmmoType(ammoType),
      AmmoFriendlyID(std::move(ammoFriendlyId)) {}

std::string ItemInstanceRecord::AmmoFriendlyIdOf(game::AmmoType ammoType) {
  switch (ammoType) {
    case game::AmmoType::Small_bore: return "ammo_small-bore";
    case game::AmmoType::Large_bore: return "ammo_large-bore";
    case game::AmmoType::Special: return "ammo_special";
    case game::AmmoType::Tank: return "ammo_tank";
    case game::AmmoType::None: break;
  }
  return "";
}

ORBITSNARE_JSON_RECORD_CODEC(ItemInstanceRecord)

}  // namespace game
