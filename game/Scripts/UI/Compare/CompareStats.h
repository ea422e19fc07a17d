#pragma once
// The values the compare cards show and compare: damage per time, the full-charge time, the
// durability and charge ratios. A value whose denominator is 0 has none (shown "---", no marker).
#include <optional>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "engine/Ref.h"

namespace game {

class Timer;
class ProjectileItem;

namespace CompareStats {

// Damage / CoolDownTime, or Damage / ReloadTime for a projectile weapon without cool-down.
std::optional<float> DamagePerTime(const ItemBase& weapon);
// Damage for a chargeable weapon, DamagePerTime for any other.
std::optional<float> DamageValue(const ItemBase& weapon);
// MaxCharge / RechargeRate of a chargeable weapon.
std::optional<float> FullChargeTime(const ItemBase& weapon);
// Durability / MaxDurability for a definition with a durability, else 0 (0 for a maximum of 0).
float DurabilityRatio(const InventoryItemInstance& item);
// 0 unless chargeable: with a counting timer the charge reached so far, else the instance's charge
// points, over MaxCharge; within 0 and 1.
float ChargeRatio(const InventoryItemInstance& item, const engine::Ref<Timer>& timer);
// The owned amount of the weapon's ammunition (the first entry of its kind), none without one.
std::optional<int> AmmoAmount(const ProjectileItem& weapon);

}  // namespace CompareStats

}  // namespace game
