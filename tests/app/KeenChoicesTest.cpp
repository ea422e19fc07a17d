// The keen player's choices in a fight, each from what the fight shows.
#include "KeenChoices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using app::keen::Ending;

TEST(KeenChoicesTest, CatchOrKillByTheDraw) {
  struct Case {
    float draw;
    bool web;
    Ending expected;
  } cases[] = {
      {0.0f, true, Ending::Catch},
      {app::keen::kCatchShare - 0.01f, true, Ending::Catch},
      {app::keen::kCatchShare, true, Ending::Kill},
      {1.0f, true, Ending::Kill},
      {0.0f, false, Ending::Kill},  // no web at hand: nothing to catch with
  };
  for (const auto& c : cases)
    EXPECT_EQ(app::keen::ChooseEnding(c.draw, c.web), c.expected) << "draw " << c.draw << ", web " << c.web;
}

TEST(KeenChoicesTest, PotionOnlyWhenLowAndAtHand) {
  struct Case {
    float health, max;
    bool potion, expected;
  } cases[] = {
      {100, 100, true, false}, {46, 100, true, false}, {44, 100, true, true}, {1, 100, true, true},
      {10, 100, false, false},  // none left
      {0, 100, true, false},    // dead already
      {0, 0, true, false},      // health not known
  };
  for (const auto& c : cases)
    EXPECT_EQ(app::keen::WantsPotion(c.health, c.max, c.potion), c.expected) << c.health << " of " << c.max;
}

TEST(KeenChoicesTest, NextUsableGunGoesRoundTheSlots) {
  struct Case {
    std::vector<bool> usable;
    int active;
    std::optional<int> expected;
  } cases[] = {
      {{true, true}, 0, 1},
      {{true, true}, 1, 0},
      {{false, true}, 0, 1},
      {{true, false}, 1, 0},
      {{false, false}, 0, std::nullopt},
      {{true}, 0, std::nullopt},         // the only gun is the one at hand
      {{false, true, true}, 2, 1},       // round past the end
      {{true, true}, -1, 0},             // from the thrower: the first usable
      {{}, 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(app::keen::NextUsableGun(c.usable, c.active), c.expected) << "from slot " << c.active;
}

TEST(KeenChoicesTest, EveryKindHasItsOwnName) {
  std::set<std::string> names;
  for (const auto kind : app::keen::kAllKinds) names.insert(app::keen::KindName(kind));
  EXPECT_EQ(names, (std::set<std::string>{"projectile", "melee", "beam", "area field", "thrower", "grenade"}));
}

TEST(KeenChoicesTest, WeaponsOfTheKindsLeastUsedComeFirst) {
  using app::keen::Owned;
  using app::keen::WeaponKind;
  const std::vector<Owned> owned = {{WeaponKind::Projectile, true}, {WeaponKind::Melee, true},
                                    {WeaponKind::Projectile, true}, {WeaponKind::Beam, true},
                                    {WeaponKind::Thrower, false}};
  struct Case {
    app::keen::KindTally fights;
    std::size_t slots;
    std::vector<std::size_t> expected;
  } cases[] = {
      {{}, 2, {0, 1}},                                            // none used yet: the inventory's order
      {{{"projectile", 5}, {"melee", 2}}, 2, {3, 1}},             // the beam never used, then the melee weapon
      {{{"projectile", 1}, {"melee", 1}, {"beam", 1}}, 2, {0, 1}},
      {{{"projectile", 0}, {"melee", 3}, {"beam", 3}}, 2, {0, 1}},  // a second projectile gun only when no kind is left
      {{}, 5, {0, 1, 3, 2}},                                      // the thrower has no fuel: never taken
      {{}, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(app::keen::ChooseWeapons(owned, c.fights, c.slots), c.expected);
  EXPECT_EQ(app::keen::ChooseWeapons({{WeaponKind::Melee, false}}, {}, 2), std::vector<std::size_t>{});
  EXPECT_EQ(app::keen::LeastUsed({WeaponKind::Projectile, WeaponKind::Beam}, {{"projectile", 2}}), 1u);
  EXPECT_EQ(app::keen::LeastUsed({WeaponKind::Projectile, WeaponKind::Beam}, {}), 0u);
  EXPECT_EQ(app::keen::LeastUsed({}, {}), std::nullopt);
}

}  // namespace
