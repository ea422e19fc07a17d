#include "Scripts/Scriptables/Items/ChargeableItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

void ChargeableItem::FillData(const CatalogItem& item) {
  WeaponItemTemplate weapon;
  ChargableItemTemplate charge;
  if (!ReadDisplayProperties(item, weapon, charge)) return;
  FillWeapon(item, weapon);
  DepleteRate = charge.DepleteRate;
  RechargeRate = charge.RechargeRate;
  ReadyCharge = charge.ReadyCharge;
  MaxCharge = charge.MaxCharge;
}

bool ChargeableItem::AreDataTheSame(const CatalogItem& item) const {
  WeaponItemTemplate weapon;
  ChargableItemTemplate charge;
  return TryReadDisplayProperties(item, weapon, charge) && SameWeapon(item, weapon) &&
         DepleteRate == charge.DepleteRate && RechargeRate == charge.RechargeRate &&
         ReadyCharge == charge.ReadyCharge && MaxCharge == charge.MaxCharge;
}

bool ChargeableItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

ORBITSNARE_JSON_RECORD_CODEC(ChargeableItem)

}  // namespace game
