/*
 * Fills a compare card's bars from its item C and the selected item S, and sets the markers that
 * tell how far C is ahead or behind. The bars carry the state between steps: C's value is written
 * to a reference bar, read back, and used to decide whether S's value goes on the positive or the
 * negative bar. DetermineShieldStats fills the mitigation bars, so it has to run before
 * DetermineProgressBarsFillAmount, which swaps them and derives their markers along with those for
 * durability and charge. Stat markers take a separate path, straight from the item definitions.
 */
#include "Scripts/UI/Compare/CompareScrollviewHelper.h"

#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/Scriptables/Items/OutfitItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/UI/Compare/CompareScreenItemViewsHolder.h"
#include "Scripts/UI/Compare/CompareStats.h"
#include "Scripts/UI/Compare/DifferenceUIElement.h"

namespace game {

namespace {

// Matches the dynamic type itself, so a definition of a class derived from T gives null, unlike
// the dynamic_cast used elsewhere here. An item without a definition gives null too.
template <class T>
const T* Exactly(const InventoryItemInstance& item) {
  const auto* definition = item.ItemTemplate.get();
  return definition && typeid(*definition) == typeid(T) ? static_cast<const T*>(definition) : nullptr;
}

// A missing bar reads 0, which DetermineFillAmount takes as nothing to compare with.
float Fill(const engine::Ref<ui::Image>& bar) { return bar ? bar->fillAmount() : 0.0f; }

void SetFill(const engine::Ref<ui::Image>& bar, float value) {
  if (bar) bar->SetFillAmount(value);
}

void Hide(const engine::Ref<DifferenceUIElement>& marker) {
  if (marker) marker->SetUIElementsVisibility(false);
}

}  // namespace

// Returns the item's ratio if it lies on the wanted side of reference, else 0, so S lands on at
// most one of its two bars. With S at 0.5 and a reference of 0.8 the positive call returns 0.5 and
// the negative one 0; at equal ratios both return 0. A reference of -1 with positive false lets
// through every ratio from 0 up, which is how C's own bar is filled.
float CompareScrollviewHelper::DetermineFillAmount(const InventoryItemInstance& item, const InventoryItemInstance& s,
                                                   bool durabilityBased, float reference, bool positive,
                                                   const engine::Ref<ui::Image>& same,
                                                   const engine::Ref<Timer>& timer) const {
  const bool suitable = durabilityBased
                            ? !item.IsStackable && reference != 0
                            : dynamic_cast<const ChargeableItem*>(item.ItemTemplate.get()) != nullptr && reference != 0;
  if (!suitable) {
    // Switched off here as well, so that an indicator turned on by an earlier comparison does not
    // stay on.
    if (same) same->SetEnabled(false);
    return 0;
  }
  const float ratio = durabilityBased ? CompareStats::DurabilityRatio(item) : CompareStats::ChargeRatio(item, timer);
  const bool shown = positive ? ratio < reference : reference < ratio;
  // Both ratios must be exactly 1, so two items equal at 0.5 leave the indicator off. For charge,
  // the selected item is read with _instanceTimer, while the timer argument belongs to item.
  if (same) {
    const float selected = durabilityBased ? CompareStats::DurabilityRatio(s) : CompareStats::ChargeRatio(s, _instanceTimer);
    same->SetEnabled(!shown && ratio == 1 && selected == 1);
  }
  return shown ? ratio : 0;
}

// Works in three passes whose order matters: fill the bars, swap where C is ahead, then derive the
// markers from the swapped amounts.
void CompareScrollviewHelper::DetermineProgressBarsFillAmount(CompareScreenItemViewsHolder& card,
                                                              const InventoryItemInstance& c,
                                                              const InventoryItemInstance& s,
                                                              const engine::Ref<Timer>& sTimer,
                                                              const engine::Ref<Timer>& cTimer) {
  // Has to be set before the charge calls below, because DetermineFillAmount reads it for the
  // selected item's ratio.
  _instanceTimer = sTimer;
  // C's bar comes first, since the amount read back from it is the reference for S's two bars.
  // Without this bar the reference is 0 and S's bars are set to 0.
  if (card.ProgressBarDurability)
    SetFill(card.ProgressBarDurability, DetermineFillAmount(c, s, true, -1, false, {}, {}));
  const float durability = Fill(card.ProgressBarDurability);
  if (card.ProgressBarDurabilityPositive)
    SetFill(card.ProgressBarDurabilityPositive, DetermineFillAmount(s, s, true, durability, true, card.SameDurabilityStats, {}));
  // Has to follow the positive call, as both set the same indicator and the later one decides.
  // With C at 0.5 and S at 1, the positive call turns it on, since 1 is not below 0.5, and this
  // call turns it off again because 0.5 is below 1.
  if (card.ProgressBarDurabilityNegative)
    SetFill(card.ProgressBarDurabilityNegative, DetermineFillAmount(s, s, true, durability, false, card.SameDurabilityStats, {}));
  // The same steps for charge, except that C is measured with its own timer and S with sTimer.
  if (card.ProgressBarCharge) SetFill(card.ProgressBarCharge, DetermineFillAmount(c, s, false, -1, false, {}, cTimer));
  const float charge = Fill(card.ProgressBarCharge);
  if (card.ProgressBarChargePositive)
    SetFill(card.ProgressBarChargePositive, DetermineFillAmount(s, s, false, charge, true, card.SameChargeStats, sTimer));
  if (card.ProgressBarChargeNegative)
    SetFill(card.ProgressBarChargeNegative, DetermineFillAmount(s, s, false, charge, false, card.SameChargeStats, sTimer));

  // Afterwards the reference bar holds the smaller value of a pair in which C is ahead. The ED and
  // PhD bars are not filled in this method and take part with the amounts they already have.
  CompareAndSwap(card.ProgressBarDurability, card.ProgressBarDurabilityPositive);
  CompareAndSwap(card.ProgressBarED, card.ProgressBarEDPositive);
  CompareAndSwap(card.ProgressBarPhD, card.ProgressBarPhDPositive);
  CompareAndSwap(card.ProgressBarCharge, card.ProgressBarChargePositive);

  // The markers read the bars after the swap; before it, the positive case would give S minus C, a
  // number below 0. C at 0.8 and S at 0.5 now stand as 0.5 on the reference bar and 0.8 on the
  // positive one, which gives 30.
  DetermineDifferenceProgressBar(card.ProgressBarDurability, card.ProgressBarDurabilityPositive,
                                 card.ProgressBarDurabilityNegative, card.DifferenceProgressBarDurability, false, true, false);
  DetermineDifferenceProgressBar(card.ProgressBarED, card.ProgressBarEDPositive, card.ProgressBarEDNegative,
                                 card.DifferenceProgressBarED, false, true, true);
  DetermineDifferenceProgressBar(card.ProgressBarPhD, card.ProgressBarPhDPositive, card.ProgressBarPhDNegative,
                                 card.DifferenceProgressBarPhD, true, true, true);
  DetermineDifferenceProgressBar(card.ProgressBarCharge, card.ProgressBarChargePositive, card.ProgressBarChargeNegative,
                                 card.DifferenceProgressBarCharge, false, true, false);
}

// Exchanges the two amounts when the reference is the larger. A positive bar at 0 is left alone,
// since swapping would empty the reference bar and show C's whole value as a lead. Running it
// twice does no harm: after a swap the reference is the smaller one.
void CompareScrollviewHelper::CompareAndSwap(const engine::Ref<ui::Image>& reference, const engine::Ref<ui::Image>& positive) {
  if (!reference || !positive) return;
  const float r = reference->fillAmount(), p = positive->fillAmount();
  if (r > p && p != 0) {
    reference->SetFillAmount(p);
    positive->SetFillAmount(r);
  }
}

// Gives the gap in percentage points with one decimal. The positive bar is tested first, and if
// neither bar is above 0, as with equal ratios, the marker is hidden. positiveUp describes the
// positive case and is turned round for the negative one. If one of the bars is missing, the
// marker stays as it was.
void CompareScrollviewHelper::DetermineDifferenceProgressBar(const engine::Ref<ui::Image>& reference,
                                                             const engine::Ref<ui::Image>& positive,
                                                             const engine::Ref<ui::Image>& negative,
                                                             const engine::Ref<DifferenceUIElement>& marker, bool left,
                                                             bool positiveUp, bool split) {
  if (!reference || !positive || !negative || !marker) return;
  const float r = reference->fillAmount();
  if (positive->fillAmount() > 0) {
    marker->Init(RoundedText(positive->fillAmount() * 100 - r * 100, 1), true, left, positiveUp, split, positive,
                 AmmoType::None);
  } else if (negative->fillAmount() > 0) {
    marker->Init(RoundedText(negative->fillAmount() * 100 - r * 100, 1), false, left, !positiveUp, split, negative,
                 AmmoType::None);
  } else {
    marker->SetUIElementsVisibility(false);
  }
}

void CompareScrollviewHelper::DetermineDifferenceStat(std::optional<float> c, std::optional<float> s,
                                                      const engine::Ref<DifferenceUIElement>& marker, bool higherWins,
                                                      bool up, AmmoType ammo) {
  if (!marker) return;
  if (!c || !s) {  // a stat that cannot be computed gets no marker
    Hide(marker);
    return;
  }
  // Rounding comes before the comparison so that tiny differences do not count: 1.001 and 1.004
  // both become 1.00 and are treated as equal.
  const auto rc = RoundDecimal(*c, 2), rs = RoundDecimal(*s, 2);
  if (!rc.valid || !rs.valid) {
    Hide(marker);
  } else if (rc == rs) {
    marker->Init(ammo);
  } else if (rc.units > rs.units) {
    // The larger value is put first in both branches, so the text carries no minus sign and the
    // flags tell the direction. For a cool-down (higherWins false, up true), C at 2 and S at 1.5
    // give 0.5, not a win, with up set.
    marker->Init(DecimalText(Difference(rc, rs)), higherWins, true, up, false, {}, ammo);
  } else {
    // Both flags are turned round here: for the same cool-down, C at 1.5 and S at 2 give 0.5 as a
    // win, with up cleared.
    marker->Init(DecimalText(Difference(rs, rc)), !higherWins, true, !up, false, {}, ammo);
  }
}

// Chooses the stats by C's exact class and then what S can set against them. The markers of C's
// kind are reset first, so that a stat no branch compares does not keep the result of an earlier
// pair.
void CompareScrollviewHelper::DetermineStatDifferences(CompareScreenItemViewsHolder& card, const InventoryItemInstance& c,
                                                       const InventoryItemInstance& s) {
  const auto reset = [](const engine::Ref<DifferenceUIElement>& marker) {
    if (marker) marker->Reset();
  };
  if (const auto* outfit = Exactly<OutfitItem>(c)) {
    reset(card.DifferenceDefenseStat);
    if (const auto* other = Exactly<OutfitItem>(s))
      DetermineDifferenceStat(outfit->DefenseAmount, other->DefenseAmount, card.DifferenceDefenseStat, true, true, AmmoType::None);
    return;
  }
  // A shield has no stat markers; its mitigation is compared through the ED and PhD bars.
  if (Exactly<ShieldItem>(c)) return;
  for (const auto& marker : {card.DifferenceMagazineStat, card.DifferenceCooldownStat, card.DifferenceDamageStat,
                             card.DifferenceAmmoStat, card.DifferenceReloadStat})
    reset(marker);
  using CS = CompareScrollviewHelper;
  // From here on both items must have a definition, as both are dereferenced.
  const auto& cd = *c.ItemTemplate;
  const auto& sd = *s.ItemTemplate;
  const auto none = AmmoType::None;
  const auto* sWeapon = dynamic_cast<const WeaponItem*>(&sd);
  // Stays empty when S is not a weapon, which makes DetermineDifferenceStat hide the cool-down
  // marker.
  const auto sCooldown = sWeapon ? std::optional<float>(sWeapon->CoolDownTime) : std::nullopt;
  if (const auto* melee = Exactly<MeleeItem>(c)) {
    const bool sChargeable = Exactly<ChargeableItem>(s) != nullptr;
    // C's damage is taken per time, while DamageValue gives the plain Damage for a chargeable S.
    CS::DetermineDifferenceStat(CompareStats::DamagePerTime(cd), CompareStats::DamageValue(sd), card.DifferenceDamageStat, true,
                                true, none);
    // A chargeable S counts as having a cool-down of 0, whatever its CoolDownTime holds, so a
    // melee C with 2 is behind by 2.
    CS::DetermineDifferenceStat(melee->CoolDownTime, sChargeable ? std::optional<float>(0) : sCooldown,
                                card.DifferenceCooldownStat, false, true, none);
  } else if (const auto* beam = Exactly<ChargeableItem>(c)) {
    CS::DetermineDifferenceStat(beam->Damage, CompareStats::DamageValue(sd), card.DifferenceDamageStat, true, true, none);
    // For a chargeable weapon the full charge time stands in for the reload time. A melee S counts
    // as 0, so the marker is still set, while an S of another class leaves the value empty and
    // hides it.
    std::optional<float> sReload;
    if (const auto* gun = Exactly<ProjectileItem>(s)) sReload = gun->ReloadTime;
    else if (Exactly<MeleeItem>(s)) sReload = 0;
    else if (Exactly<ChargeableItem>(s)) sReload = CompareStats::FullChargeTime(sd);
    CS::DetermineDifferenceStat(CompareStats::FullChargeTime(cd), sReload, card.DifferenceReloadStat, false, true, none);
  } else if (const auto* gun = Exactly<ProjectileItem>(c)) {
    const auto ammo = gun->AmmoType;
    const auto amount = CompareStats::AmmoAmount(*gun);
    // Ammunition that is not in the inventory counts as 0 here, so the marker is set rather than
    // hidden.
    const std::optional<float> cAmmo = static_cast<float>(amount.value_or(0));
    CS::DetermineDifferenceStat(gun->CoolDownTime, Exactly<ChargeableItem>(s) ? std::optional<float>(0) : sCooldown,
                                card.DifferenceCooldownStat, false, true, none);
    // Compared with 0 first, which stands for an S that uses no ammunition. A projectile S sets
    // the marker again below: with 30 rounds for C and 12 for S it goes from 30 to 18.
    CS::DetermineDifferenceStat(cAmmo, 0.0f, card.DifferenceAmmoStat, true, true, ammo);
    if (const auto* other = Exactly<ProjectileItem>(s)) {
      CS::DetermineDifferenceStat(CompareStats::DamagePerTime(cd), CompareStats::DamageValue(sd), card.DifferenceDamageStat,
                                  true, true, none);
      CS::DetermineDifferenceStat(gun->MaxMagBullets, other->MaxMagBullets, card.DifferenceMagazineStat, true, true, none);
      CS::DetermineDifferenceStat(gun->ReloadTime, other->ReloadTime, card.DifferenceReloadStat, false, true, none);
      CS::DetermineDifferenceStat(cAmmo, static_cast<float>(CompareStats::AmmoAmount(*other).value_or(0)),
                                  card.DifferenceAmmoStat, true, true, ammo);
    } else if (Exactly<ChargeableItem>(s)) {
      CS::DetermineDifferenceStat(CompareStats::DamagePerTime(cd), CompareStats::DamageValue(sd), card.DifferenceDamageStat,
                                  true, true, none);
      // A chargeable S has no magazine and counts as 0, so C leads by its full magazine size; its
      // charge time is set against C's reload time.
      CS::DetermineDifferenceStat(gun->MaxMagBullets, 0.0f, card.DifferenceMagazineStat, true, true, none);
      CS::DetermineDifferenceStat(gun->ReloadTime, CompareStats::FullChargeTime(sd), card.DifferenceReloadStat, false, true,
                                  none);
    } else if (Exactly<MeleeItem>(s)) {
      CS::DetermineDifferenceStat(CompareStats::DamagePerTime(cd), CompareStats::DamageValue(sd), card.DifferenceDamageStat,
                                  true, true, none);
      CS::DetermineDifferenceStat(gun->MaxMagBullets, 0.0f, card.DifferenceMagazineStat, true, true, none);
      // Lower wins and a melee S counts as 0, so C is behind by its whole reload time.
      CS::DetermineDifferenceStat(gun->ReloadTime, 0.0f, card.DifferenceReloadStat, false, true, none);
    }
  }
}

// Looks for an entry of the damage type that lies on the wanted side of reference and returns its
// mitigation, or -1 if there is none or the item is not a shield. A reference of 0 skips the
// comparison and takes the first entry of the type, which is how C's own bars are filled.
float CompareScrollviewShieldHelper::DetermineMitigationFillAmount(const InventoryItemInstance& item,
                                                                   const InventoryItemInstance& s, BasicDamageType type,
                                                                   float reference, bool positive,
                                                                   const engine::Ref<ui::Image>& same) {
  const auto* shield = Exactly<ShieldItem>(item);
  if (!shield) return -1;
  for (const auto& entry : shield->MitigationValues) {
    if (entry.DamageType != type) continue;
    // Set before the side is tested, so the indicator is updated even when the entry is then
    // passed over.
    if (same) same->SetEnabled(DetermineSameShieldStats(s, type, entry.Mitigation));
    const float m = entry.Mitigation;
    if (reference == 0 || (positive ? m < reference : reference < m)) return m;
  }
  return -1;
}

// Compares floats exactly, without rounding, and looks at all of S's entries, so one match among
// several of the same type is enough. An S that is not a shield never matches.
bool CompareScrollviewShieldHelper::DetermineSameShieldStats(const InventoryItemInstance& s, BasicDamageType type,
                                                             float mitigation) {
  const auto* shield = Exactly<ShieldItem>(s);
  if (!shield) return false;
  for (const auto& entry : shield->MitigationValues)
    if (entry.DamageType == type && entry.Mitigation == mitigation) return true;
  return false;
}

void CompareScrollviewShieldHelper::DetermineShieldStats(CompareScreenItemViewsHolder& card, const InventoryItemInstance& c,
                                                         const InventoryItemInstance& s) const {
  using B = BasicDamageType;
  if (card.ProgressBarED) SetFill(card.ProgressBarED, DetermineMitigationFillAmount(c, s, B::Energy, 0, false, card.SameShieldStats));
  if (card.ProgressBarPhD)
    SetFill(card.ProgressBarPhD, DetermineMitigationFillAmount(c, s, B::Physical, 0, false, card.SameShieldStats));
  // Read back only after C's two bars are filled, since these amounts decide where S's values go.
  // S's calls pass no indicator and so leave the result of C's calls in place.
  const float energy = Fill(card.ProgressBarED), physical = Fill(card.ProgressBarPhD);
  if (card.ProgressBarEDPositive)
    SetFill(card.ProgressBarEDPositive, DetermineMitigationFillAmount(s, s, B::Energy, energy, true, {}));
  if (card.ProgressBarEDNegative)
    SetFill(card.ProgressBarEDNegative, DetermineMitigationFillAmount(s, s, B::Energy, energy, false, {}));
  if (card.ProgressBarPhDPositive)
    SetFill(card.ProgressBarPhDPositive, DetermineMitigationFillAmount(s, s, B::Physical, physical, true, {}));
  if (card.ProgressBarPhDNegative)
    SetFill(card.ProgressBarPhDNegative, DetermineMitigationFillAmount(s, s, B::Physical, physical, false, {}));
}

}  // namespace game
