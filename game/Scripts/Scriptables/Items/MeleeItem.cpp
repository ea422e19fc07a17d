#include "Scripts/Scriptables/Items/MeleeItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

void MeleeItem::FillData(const CatalogItem& item) {
  WeaponItemTemplate weapon;
  MeleeItemTemplate melee;
  if (!ReadDisplayProperties(item, weapon, melee)) return;
  FillWeapon(item, weapon);
  SwingTime = melee.SwingTime;
  OscilatingSpeed = melee.OscilatingSpeed;
}

bool MeleeItem::AreDataTheSame(const CatalogItem& item) const {
  WeaponItemTemplate weapon;
  MeleeItemTemplate melee;
  return TryReadDisplayProperties(item, weapon, melee) && SameWeapon(item, weapon) && SwingTime == melee.SwingTime &&
         OscilatingSpeed == melee.OscilatingSpeed;
}

bool MeleeItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

ORBITSNARE_JSON_RECORD_CODEC(MeleeItem)

}  // namespace game
