#pragma once
// What the fight did with one gun or shield of the player: the item, its kind and ammunition, and
// its use counts. Filled by the fight-state tracker; part of the fight's end report.
#include <string>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct ItemInstanceRecord {
  ItemInfo ItemInfo;
  InventoryItemType WeaponType = InventoryItemType::None;
  game::AmmoType AmmoType = game::AmmoType::None;
  std::string AmmoFriendlyID;
  int Usages = 0;
  int ChargeUsed = 0;
  float ShieldDurabilityTaken = 0.0f;

  ItemInstanceRecord() = default;
  // The item as one instance of a friendly ID (not stackable, amount 1).
  ItemInstanceRecord(const std::string& friendlyId, int instanceId, InventoryItemType weaponType,
                     game::AmmoType ammoType, std::string ammoFriendlyId);

  // The ammunition item of a projectile gun's ammunition type; empty for any other type.
  static std::string AmmoFriendlyIdOf(game::AmmoType ammoType);
};

void Members(auto& visit, RecordOf<ItemInstanceRecord> auto& r) {
  visit("ItemInfo", r.ItemInfo);
  visit("WeaponType", r.WeaponType);
  visit("AmmoType", r.AmmoType);
  visit("AmmoFriendlyID", r.AmmoFriendlyID);
  visit("Usages", r.Usages);
  visit("ChargeUsed", r.ChargeUsed);
  visit("ShieldDurabilityTaken", r.ShieldDurabilityTaken);
}
ORBITSNARE_JSON_RECORD(ItemInstanceRecord)

}  // namespace game
