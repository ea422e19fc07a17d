#include "Scripts/Scriptables/Items/AreaOfEffectItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

void AreaOfEffectItem::FillData(const CatalogItem& item) {
  WeaponItemTemplate weapon;
  AreaOfEffectItemTemplate area;
  if (!ReadDisplayProperties(item, weapon, area)) return;
  FillWeapon(item, weapon);
  ShootTime = area.ShootTime;
  CoolDownTime = area.CoolDownTime;
}

bool AreaOfEffectItem::AreDataTheSame(const CatalogItem& item) const {
  WeaponItemTemplate weapon;
  AreaOfEffectItemTemplate area;
  return TryReadDisplayProperties(item, weapon, area) && SameWeapon(item, weapon) && ShootTime == area.ShootTime &&
         CoolDownTime == area.CoolDownTime;
}

bool AreaOfEffectItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

ORBITSNARE_JSON_RECORD_CODEC(AreaOfEffectItem)

}  // namespace game
