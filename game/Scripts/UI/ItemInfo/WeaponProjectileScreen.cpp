#include "Scripts/UI/ItemInfo/WeaponProjectileScreen.h"

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/Scriptables/Items/AmmoItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"
#include "Scripts/UI/ItemInfo/DurabilityViews.h"

namespace game {

std::string WeaponProjectileScreen::SetAmmoAmount(const ProjectileItem& weapon) {
  auto* storage = LocalDataStorage::Instance();
  if (storage && storage->ServerData && storage->ServerData->Inventory)
    for (const auto& entry : storage->ServerData->Inventory->InventoryItems) {
      const auto* ammo = entry ? dynamic_cast<const AmmoItem*>(entry->ItemTemplate.get()) : nullptr;
      if (ammo && ammo->AmmoType == weapon.AmmoType) return std::to_string(entry->Amount);
    }
  return "0";
}

std::string WeaponProjectileScreen::SetAmmoImage(const ProjectileItem& weapon) const {
  switch (weapon.AmmoType) {
    case AmmoType::Large_bore: return _largeBore;
    case AmmoType::Special: return _special;
    case AmmoType::Tank: return _tank;
    default: return _smallBore;
  }
}

void WeaponProjectileScreen::Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) {
  ItemInfoScreen::Init(item, inventory, slotIndex);
  const auto* weapon = item ? dynamic_cast<const ProjectileItem*>(item->ItemTemplate.get()) : nullptr;
  if (!weapon) return;
  const float per = weapon->CoolDownTime != 0 ? weapon->CoolDownTime : weapon->ReloadTime;
  if (_damageText && per != 0) _damageText->SetText(FloatText(weapon->Damage / per));
  if (_reloadText) _reloadText->SetText(FloatText(weapon->ReloadTime));
  if (_cooldownText) _cooldownText->SetText(FloatText(weapon->CoolDownTime));
  if (_magazineText) _magazineText->SetText(FloatText(weapon->MaxMagBullets));
  ShowDurability(*item, weapon->MaxDurability, _progressBarDurability, _durabilityText);
  if (_ammoText) _ammoText->SetText(SetAmmoAmount(*weapon));
  if (_ammo) _ammo->SetSprite(SetAmmoImage(*weapon));
  if (_ammoElement) _ammoElement->SetAmmo(EnumName(weapon->AmmoType));
  SetWeaponTypes(_types, *weapon);
}

}  // namespace game
