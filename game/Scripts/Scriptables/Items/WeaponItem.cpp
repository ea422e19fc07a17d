#include "Scripts/Scriptables/Items/WeaponItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "Scripts/Core/Utils/PlayFabUtils.h"

namespace game {

void WeaponItem::FillData(const CatalogItem& item) {
  WeaponItemTemplate weapon;
  if (ReadDisplayProperties(item, weapon)) FillWeapon(item, weapon);
}

bool WeaponItem::AreDataTheSame(const CatalogItem& item) const {
  WeaponItemTemplate weapon;
  return TryReadDisplayProperties(item, weapon) && SameWeapon(item, weapon);
}

bool WeaponItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

void WeaponItem::FillWeapon(const CatalogItem& item, const WeaponItemTemplate& weapon) {
  FillBase(item);
  InventoryItemType = PlayFabUtils::GetInventoryItemTypeFromTags(item.Tags, FriendlyID);
  DamageTypes = weapon.DamageTypes.value_or(std::vector<DamageType>{});
  BasicDamageType = weapon.BasicDamageType;
  Damage = weapon.Damage;
  if (weapon.Effects) Effects = weapon.Effects;  // without effects in the catalog the asset keeps its own
  InventoryItemRarity = weapon.Rarity;
  WeaponRange = weapon.WeaponRange;
  MaxDurability = weapon.MaxDurability;
  CoolDownTime = weapon.CoolDownTime;
}

bool WeaponItem::SameWeapon(const CatalogItem& item, const WeaponItemTemplate& weapon) const {
  return SameBase(item) && Damage == weapon.Damage && BasicDamageType == weapon.BasicDamageType &&
         DamageTypes == weapon.DamageTypes.value_or(std::vector<DamageType>{}) && WeaponRange == weapon.WeaponRange &&
         Effects && weapon.Effects && *Effects == *weapon.Effects && MaxDurability == weapon.MaxDurability &&
         InventoryItemType == PlayFabUtils::GetInventoryItemTypeFromTags(item.Tags, FriendlyID) &&
         InventoryItemRarity == weapon.Rarity && CoolDownTime == weapon.CoolDownTime;
}

ORBITSNARE_JSON_RECORD_CODEC(WeaponItem)

}  // namespace game
