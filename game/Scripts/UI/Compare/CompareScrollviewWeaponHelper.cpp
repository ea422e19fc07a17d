/*
 * Turns a card item's definition into the texts of its stat fields. The two entry points, one for
 * weapons and one for outfits, pass the item through a static function per stat and write the
 * result to the card, skipping text fields the card lacks. The item is looked at alone, without
 * the selected one, and nothing is kept between calls.
 */
#include "Scripts/UI/Compare/CompareScrollviewWeaponHelper.h"

#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/Scriptables/Items/OutfitItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/UI/Compare/CompareScreenItemViewsHolder.h"
#include "Scripts/UI/Compare/CompareStats.h"

namespace game {

namespace {

// A definition of a class derived from T does not match and gives null, as does an item without a
// definition.
template <class T>
const T* Exactly(const InventoryItemInstance& item) {
  const auto* definition = item.ItemTemplate.get();
  return definition && typeid(*definition) == typeid(T) ? static_cast<const T*>(definition) : nullptr;
}

void Set(const engine::Ref<ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

std::string CompareScrollviewWeaponHelper::DetermineCooldown(const InventoryItemInstance& item) {
  const auto* weapon = dynamic_cast<const WeaponItem*>(item.ItemTemplate.get());
  // The cast above can give null, so the pointer is used only after the exact class is known. A
  // chargeable weapon falls through to the default text.
  if (Exactly<MeleeItem>(item) || Exactly<ProjectileItem>(item)) return FloatText(weapon->CoolDownTime);
  return DEFAULT_STAT_TEXT;
}

std::string CompareScrollviewWeaponHelper::DetermineMagStat(const InventoryItemInstance& item) {
  if (const auto* gun = Exactly<ProjectileItem>(item)) return FloatText(gun->MaxMagBullets);
  return DEFAULT_STAT_TEXT;
}

// Shows damage per time with one decimal: Damage 30 with a cool-down of 0.4 reads as 75. Without a
// cool-down the plain damage is shown, which also avoids dividing by 0.
std::string CompareScrollviewWeaponHelper::DetermineDamage(const InventoryItemInstance& item) {
  if (!Exactly<MeleeItem>(item) && !Exactly<ProjectileItem>(item) && !Exactly<ChargeableItem>(item)) return DEFAULT_STAT_TEXT;
  const auto& weapon = static_cast<const WeaponItem&>(*item.ItemTemplate);
  if (weapon.CoolDownTime == 0) return FloatText(weapon.Damage);
  return RoundedText(weapon.Damage / weapon.CoolDownTime, 1);
}

std::string CompareScrollviewWeaponHelper::DetermineReload(const InventoryItemInstance& item) {
  // A chargeable weapon shows its full charge time as reload: MaxCharge 100 at a RechargeRate of
  // 40 gives 2.5. With a rate of 0 there is no time and the default text appears.
  if (Exactly<ChargeableItem>(item)) {
    const auto time = CompareStats::FullChargeTime(*item.ItemTemplate);
    return time ? RoundedText(*time, 1) : DEFAULT_STAT_TEXT;
  }
  if (const auto* gun = Exactly<ProjectileItem>(item)) return FloatText(gun->ReloadTime);
  return DEFAULT_STAT_TEXT;
}

// The default text covers both an item that is no projectile weapon and a weapon whose ammunition
// has no inventory entry. An entry with an amount of 0 still reads 0.
std::string CompareScrollviewWeaponHelper::DetermineAmmo(const InventoryItemInstance& item) {
  const auto* gun = Exactly<ProjectileItem>(item);
  const auto amount = gun ? CompareStats::AmmoAmount(*gun) : std::nullopt;
  return amount ? std::to_string(*amount) : DEFAULT_STAT_TEXT;
}

void CompareScrollviewWeaponHelper::DetermineWeaponStats(CompareScreenItemViewsHolder& card,
                                                         const InventoryItemInstance& item) const {
  Set(card.CooldownStat, DetermineCooldown(item));
  Set(card.MagazineStat, DetermineMagStat(item));
  Set(card.DamageStat, DetermineDamage(item));
  Set(card.ReloadStat, DetermineReload(item));
  Set(card.AmmoStat, DetermineAmmo(item));
}

// An item that is not an outfit reads as a defense of 0, not as the default text.
std::string CompareScrollviewOutfitHelper::DetermineOutfitDefense(const InventoryItemInstance& item) {
  const auto* outfit = Exactly<OutfitItem>(item);
  return FloatText(outfit ? outfit->DefenseAmount : 0.0f);
}

void CompareScrollviewOutfitHelper::DetermineOutfitStats(CompareScreenItemViewsHolder& card,
                                                         const InventoryItemInstance& item) const {
  Set(card.DefenseStat, DetermineOutfitDefense(item));
}

}  // namespace game
