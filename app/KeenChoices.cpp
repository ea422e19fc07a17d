#include "KeenChoices.h"

namespace app::keen {

Ending ChooseEnding(float draw, bool webAtHand) {
  return webAtHand && draw < kCatchShare ? Ending::Catch : Ending::Kill;
}

bool WantsPotion(float health, float maxHealth, bool potionAtHand) {
  return potionAtHand && maxHealth > 0.0f && health > 0.0f && health < maxHealth * kPotionBelow;
}

std::optional<int> NextUsableGun(const std::vector<bool>& usable, int active) {
  const int count = static_cast<int>(usable.size());
  for (int step = 1; step <= count; ++step) {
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

}  // namespace app::keen
