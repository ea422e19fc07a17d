#pragma once
// What a keen player decides in a fight, from what the fight shows: whether to catch the alien or
// kill it, when to drink a potion, which gun to take up when the one at hand runs dry, and the kind
// of each weapon (for the run's tally). Pure, so that each choice can be checked on its own.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app::keen {

// Of the fights that could end in a catch (a web at hand), this share does.
inline constexpr float kCatchShare = 0.5f;
// Health below this share of the maximum calls for a potion.
inline constexpr float kPotionBelow = 0.45f;

enum class Ending { Kill, Catch };

// draw: from the session's seeded source, 0..1.
Ending ChooseEnding(float draw, bool webAtHand);

bool WantsPotion(float health, float maxHealth, bool potionAtHand);

// The first usable gun after the active one, going round the slots; none when no other is usable.
std::optional<int> NextUsableGun(const std::vector<bool>& usable, int active);

enum class WeaponKind { Projectile, Melee, Beam, AreaField, Thrower, Grenade };
inline constexpr WeaponKind kAllKinds[] = {WeaponKind::Projectile, WeaponKind::Melee,  WeaponKind::Beam,
                                           WeaponKind::AreaField,  WeaponKind::Thrower, WeaponKind::Grenade};
// As the summary names it: "projectile", "melee", "beam", "area field", "thrower", "grenade".
const char* KindName(WeaponKind kind);

// The run's fights by the kinds of weapon used in them (KindName -> fights).
using KindTally = std::map<std::string, int>;

// Of the weapons given by kind, the one whose kind the run used in the fewest fights (a kind never
// used first); ties keep the given order. None when the list is empty.
std::optional<std::size_t> LeastUsed(const std::vector<WeaponKind>& kinds, const KindTally& fights);

struct Owned {
  WeaponKind kind = WeaponKind::Projectile;
  bool usable = false;  // ammunition or charge left, durability left
};

// The weapons to take into a fight, up to `slots` of them, by index into `owned`: usable ones only,
// each kind once while other kinds are left, the kinds the run used in the fewest fights first.
std::vector<std::size_t> ChooseWeapons(const std::vector<Owned>& owned, const KindTally& fights, std::size_t slots);

}  // namespace app::keen
