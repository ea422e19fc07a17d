/*
 * Makes a keen player's choices in a fight from the values passed in and keeps no state, so equal
 * input gives equal choices. Weapons are ranked by a tally keyed with KindName's strings, so
 * whoever fills it must use the same ones.
 */
#include "KeenChoices.h"

#include <algorithm>
#include <set>

namespace app::keen {

Ending ChooseEnding(float draw, bool webAtHand) {
  return webAtHand && draw < kCatchShare ? Ending::Catch : Ending::Kill;
}

// Health of 0 asks for no potion. With a maximum of 100, 44 asks for one and 50 does not.
bool WantsPotion(float health, float maxHealth, bool potionAtHand) {
  return potionAtHand && maxHealth > 0.0f && health > 0.0f && health < maxHealth * kPotionBelow;
}

std::optional<int> NextUsableGun(const std::vector<bool>& usable, int active) {
  const int count = static_cast<int>(usable.size());
  for (int step = 1; step <= count; ++step) {
    // With three slots and slot 1 active this tries 2, then 0. A negative active slot counts as
    // -1, so the search starts at 0.
    const int slot = ((active < 0 ? -1 : active) + step) % count;
    if (slot != active && usable[static_cast<std::size_t>(slot)]) return slot;
  }
  return std::nullopt;
}

const char* KindName(WeaponKind kind) {
  switch (kind) {
    case WeaponKind::Projectile: return "projectile";
    case WeaponKind::Melee: return "melee";
    case WeaponKind::Beam: return "beam";
    case WeaponKind::AreaField: return "area field";
    case WeaponKind::Thrower: return "thrower";
    case WeaponKind::Grenade: return "grenade";
  }
  return "?";
}

namespace {

// A kind missing from the tally counts as 0 fights.
int FightsWith(WeaponKind kind, const KindTally& fights) {
  const auto found = fights.find(KindName(kind));
  return found == fights.end() ? 0 : found->second;
}

}  // namespace

std::optional<std::size_t> LeastUsed(const std::vector<WeaponKind>& kinds, const KindTally& fights) {
  std::optional<std::size_t> best;
  // The strict comparison lets the earlier weapon win a tie.
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (!best || FightsWith(kinds[i], fights) < FightsWith(kinds[*best], fights)) best = i;
  return best;
}

std::vector<std::size_t> ChooseWeapons(const std::vector<Owned>& owned, const KindTally& fights, std::size_t slots) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < owned.size(); ++i)
    if (owned[i].usable) order.push_back(i);
  // A stable sort keeps the owned order among equally used kinds.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return FightsWith(owned[a].kind, fights) < FightsWith(owned[b].kind, fights);
  });
  std::vector<std::size_t> chosen;
  std::set<WeaponKind> kinds;
  // New kinds first, then a second of a kind taken already when nothing else is left.
  for (const bool repeat : {false, true})
    for (const std::size_t i : order) {
      if (chosen.size() >= slots) return chosen;
      if (std::find(chosen.begin(), chosen.end(), i) != chosen.end()) continue;
      // For beam, beam, melee with three slots and an empty tally, the first pass takes 0 and 2,
      // the second adds 1.
      if (!repeat && kinds.contains(owned[i].kind)) continue;
      chosen.push_back(i);
      kinds.insert(owned[i].kind);
    }
  return chosen;
}

}  // namespace app::keen
