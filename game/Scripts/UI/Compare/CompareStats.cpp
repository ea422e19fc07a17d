/*
 * Computes the figures behind the compare cards' texts, bars and markers from item definitions,
 * instance records, timers and the local inventory. Functions that return an optional leave it
 * empty when there is no value, so callers must choose between hiding it and counting it as 0. The
 * two ratio functions return 0 instead.
 */
#include "Scripts/UI/Compare/CompareStats.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Timers/Timer.h"
#include "Scripts/Scriptables/Items/AmmoItem.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/IDurable.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"

namespace game::CompareStats {

namespace {

std::optional<float> Quotient(float a, float b) {
  if (b == 0) return std::nullopt;
  return a / b;
}

}  // namespace

std::optional<float> DamagePerTime(const ItemBase& definition) {
  const auto* weapon = dynamic_cast<const WeaponItem*>(&definition);
  if (!weapon) return std::nullopt;
  const auto* projectile = dynamic_cast<const ProjectileItem*>(weapon);
  // Without a cool-down a projectile weapon is rated by its reload: Damage 30 and ReloadTime 2
  // give 15. Other weapons without a cool-down have no value.
  if (weapon->CoolDownTime == 0 && projectile) return Quotient(weapon->Damage, projectile->ReloadTime);
  return Quotient(weapon->Damage, weapon->CoolDownTime);
}

std::optional<float> DamageValue(const ItemBase& definition) {
  // Tested first, because DamagePerTime would divide a chargeable weapon's damage by its
  // cool-down.
  if (const auto* chargeable = dynamic_cast<const ChargeableItem*>(&definition)) return chargeable->Damage;
  return DamagePerTime(definition);
}

std::optional<float> FullChargeTime(const ItemBase& definition) {
  const auto* chargeable = dynamic_cast<const ChargeableItem*>(&definition);
  if (!chargeable) return std::nullopt;
  return Quotient(chargeable->MaxCharge, chargeable->RechargeRate);
}

// An item without an instance record also gives 0. The result is not clamped, unlike that of
// ChargeRatio.
float DurabilityRatio(const InventoryItemInstance& item) {
  const auto* durable = dynamic_cast<const IDurable*>(item.ItemTemplate.get());
  if (!durable || !item.ItemInstanceProperty || durable->GetMaxDurability() == 0) return 0;
  return item.ItemInstanceProperty->Durability / durable->GetMaxDurability();
}

float ChargeRatio(const InventoryItemInstance& item, const engine::Ref<Timer>& timer) {
  const auto* chargeable = dynamic_cast<const ChargeableItem*>(item.ItemTemplate.get());
  if (!chargeable || chargeable->MaxCharge <= 0) return 0;
  float charge = 0;
  if (timer) {
    // The timer takes precedence over the stored points and counts back from full: MaxCharge 100,
    // a rate of 20 and 2 seconds left give 60, a ratio of 0.6. A timer longer than a full charge
    // would go below 0, which the clamp catches.
    charge = chargeable->MaxCharge - timer->SecondsLeft() * chargeable->RechargeRate;
  } else if (const auto* record = AsChargeable(item.ItemInstanceProperty.get())) {
    charge = record->ChargePoints;
  }
  return std::clamp(charge / chargeable->MaxCharge, 0.0f, 1.0f);
}

// Without loaded inventory data the result is empty, just as for ammunition that is not owned.
// Null entries are skipped, and later entries of the same kind are not added up.
std::optional<int> AmmoAmount(const ProjectileItem& weapon) {
  auto* storage = LocalDataStorage::Instance();
  if (storage && storage->ServerData && storage->ServerData->Inventory)
    for (const auto& entry : storage->ServerData->Inventory->InventoryItems) {
      const auto* ammo = entry ? dynamic_cast<const AmmoItem*>(entry->ItemTemplate.get()) : nullptr;
      if (ammo && ammo->AmmoType == weapon.AmmoType) return entry->Amount;
    }
  return std::nullopt;
}

}  // namespace game::CompareStats
