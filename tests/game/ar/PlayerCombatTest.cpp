// The player's unit in the fight scene: the projectile path (parry, invincibility, the raised
// shield, the plain hit), the block's gates, the weapon slots, and the fight's input and potions
// turned into its actions.
#include <string>

#include "FightSceneFixture.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "Scripts/Units/Weapons/Bullet.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"

namespace {

using Fight = game::ARFightController;
using Swipe = game::PlayerInputManager::SwipeDirectionType;

// One hit on the player: what is done before it, who fired, and what must be left of the health
// and the shield afterwards.
struct CombatHitCase {
  const char* name;
  bool block;
  double waitAfterBlock;
  bool unblock;
  bool invincible;
  bool fromAlien;
  float health;           // of 60 before a hit of 10
  bool alienStunned;
  float shieldDurability;  // of 80; the shield absorbs half of its own type
};

void PrintTo(const CombatHitCase& c, std::ostream* os) { *os << c.name; }

class ProjectileHits : public FightSceneTest, public ::testing::WithParamInterface<CombatHitCase> {};

// The bullet does not fly; it is handed straight to TakeDamage, so the time since the block is
// exactly the case's wait and no collision decides the outcome.
TEST_P(ProjectileHits, GoThroughParryInvincibilityAndShield) {
  const CombatHitCase& c = GetParam();
  StartFight();
  auto& player = *fight->Player();
  player.IsInvincible = c.invincible;
  if (c.block) player.Block();
  engine->RunFor(c.waitAfterBlock);
  if (c.unblock) player.Unblock();
  // The shooter decides what a parry does: a shot from the alien stuns it, while one from the
  // turret has nobody to stun and goes on to the shield.
  auto shooter = c.fromAlien ? engine::Ref<engine::GameObject>(&fight->Alien()->gameObject())
                             : engine::GameObject::Create("Turret");
  auto bullet = engine::GameObject::Create("Bullet")->AddComponent<game::Bullet>();
  bullet->SetUpProjectile(shooter, 10.0f, 0.0f, 5.0f, game::BasicDamageType::Physical, {}, false);
  player.TakeDamage(10.0f, *bullet);
  EXPECT_FLOAT_EQ(player.CurrentHealth(), c.health);
  EXPECT_EQ(fight->Alien()->IsStunned(), c.alienStunned);
  ASSERT_TRUE(player.Shield());
  EXPECT_FLOAT_EQ(player.Shield()->CurrentBlockAmount(), c.shieldDurability);
}

// With the shield up, a hit of 10 is split in half: the health goes from 60 to 55 and the
// durability from 80 to 75. A wait of 1.0 lies inside the parry window and 1.6 outside it.
// Lowering the shield at 0.5 ends the parry early, so the hit lands in full and leaves 50.
INSTANTIATE_TEST_SUITE_P(
    Player, ProjectileHits,
    ::testing::Values(CombatHitCase{"a_plain_hit", false, 0.0, false, false, true, 50.0f, false, 80.0f},
                      CombatHitCase{"a_parried_alien_shot_stuns_and_does_no_damage", true, 1.0, false, false, true, 60.0f,
                              true, 80.0f},
                      CombatHitCase{"a_parried_shot_of_another_falls_on_the_shield", true, 1.0, false, false, false, 55.0f,
                              false, 75.0f},
                      CombatHitCase{"after_the_parry_window_the_shield_absorbs", true, 1.6, false, false, true, 55.0f, false,
                              75.0f},
                      CombatHitCase{"lowering_the_shield_closes_the_window", true, 0.5, true, false, true, 50.0f, false, 80.0f},
                      CombatHitCase{"invincible", false, 0.0, false, true, true, 60.0f, false, 80.0f}),
    [](const auto& p) { return std::string(p.param.name); });

// The player has one gun, in slot 0, so slot 1 is the first one past the guns and belongs to the
// thrower.
TEST_F(FightSceneTest, SlotsBeyondTheGunsSelectTheThrowerAndAGunMidUseIsNotSwapped) {
  StartFight();
  auto& player = *fight->Player();
  const auto gun = player.ActiveGun();
  player.SetActiveGun(1);
  ASSERT_TRUE(player.ThrowableGunObject());
  EXPECT_EQ(player.ActiveGun().Get(), player.ThrowableGunObject().Get()) << "one gun: slot 1 is the thrower's";
  player.SetActiveGun(0);
  EXPECT_EQ(player.ActiveGun().Get(), gun.Get());
  // Marks the gun as in the middle of a use. The change to slot 1, which worked a moment ago, must
  // now be refused.
  gun->CanUse(false);
  player.SetActiveGun(1);
  EXPECT_EQ(player.ActiveGun().Get(), gun.Get());
}

// A diagonal counts by its sideways part: RightUp raises the shield and LeftDown lowers it, while
// a plain Up changes nothing.
TEST_F(FightSceneTest, SwipesRaiseAndLowerTheShieldAndTheRunAwayPageOnlyCloses) {
  StartFight();
  auto& player = *fight->Player();
  fight->OnSwipe(Swipe::RightUp);
  EXPECT_TRUE(player.IsShieldUp());
  EXPECT_TRUE(player.IsParrying());
  fight->OnSwipe(Swipe::Up);
  EXPECT_TRUE(player.IsShieldUp());
  fight->OnSwipe(Swipe::LeftDown);
  EXPECT_FALSE(player.IsShieldUp());
  // While this page is open, the next swipe is used up by closing it. The same swipe made again
  // then raises the shield, which shows that just one was swallowed.
  Canvas()->TurnOnRunAwayPage();
  fight->OnSwipe(Swipe::Right);
  EXPECT_FALSE(player.IsShieldUp()) << "the swipe only closed the page";
  EXPECT_FALSE(Canvas()->IsRunAwayPageOpen());
  fight->OnSwipe(Swipe::Right);
  EXPECT_TRUE(player.IsShieldUp());
}

// A raised shield holds back the weapons, so one that broke while up, or a refused raise, must not
// leave the player unable to shoot.
TEST_F(FightSceneTest, ABrokenShieldDoesNotGoUpAndTheGunsStayUsable) {
  StartFight();
  auto& player = *fight->Player();
  player.Block();
  auto shield = player.Shield();
  ASSERT_TRUE(shield);
  // Far more than the durability of 80, so a single hit breaks the shield even though it takes in
  // half.
  shield->CalculateMitigatedDamage(10000.0f);
  ASSERT_TRUE(shield->IsBroken());
  EXPECT_FALSE(player.IsShieldUp()) << "the break lowered it";
  fight->OnSwipe(Swipe::Right);
  EXPECT_FALSE(player.IsShieldUp()) << "a broken shield is not raised";
  EXPECT_TRUE(player.CanDoWeaponAction());
  // The swipe is tried twice on purpose: first with the broken shield still there, then after it
  // has been taken away.
  engine->RunFor(1);  // the HUD takes the broken shield away
  fight->OnSwipe(Swipe::Right);
  EXPECT_FALSE(player.IsShieldUp());
  EXPECT_TRUE(player.CanDoWeaponAction());
}

// WeaponActionFinished tells whether a tap fired: it turns false when a shot begins and true again
// once the gun is ready. Ten rounds are put in before the fight so that a missing shot cannot be
// blamed on missing ammunition.
TEST_F(FightSceneTest, ATapShootsButNotWithTheShieldUpNorAfterTheEnd) {
  Mirror().Inventory->InitializeInventory({{"cat-ammo_small-bore", 10}});
  StartFight();
  auto& player = *fight->Player();
  const input::Finger finger;
  player.Block();
  fight->OnSingleTap(finger);
  EXPECT_TRUE(player.WeaponActionFinished()) << "no shot with the shield up";
  player.Unblock();
  fight->OnSingleTap(finger);
  EXPECT_FALSE(player.WeaponActionFinished()) << "the shot began";
  engine->RunFor(2);
  EXPECT_TRUE(player.WeaponActionFinished()) << "the gun's Ready ends the action";
  // More than the alien's 80 health, so it dies and the fight ends before the last tap.
  fight->Alien()->TakeDamage(1000.0f);
  fight->OnSingleTap(finger);
  EXPECT_TRUE(player.WeaponActionFinished()) << "input after the ending is ignored";
}

// One use of a potion: what the player has before it, and the health, potions and heal events
// expected after it.
struct HealCase {
  const char* name;
  int potionsOwned;
  float healthBefore;
  std::string potion;
  bool endFirst;
  float healthAfter;
  int potionsAfter;
  int heals;
};

void PrintTo(const HealCase& c, std::ostream* os) { *os << c.name; }

class Heals : public FightSceneTest, public ::testing::WithParamInterface<HealCase> {};

// Health, potion count and event are checked together, because they must change together or not at
// all: a refused heal that still spent a potion would cost the player an item.
TEST_P(Heals, SpendAPotionOnlyWhenItHealed) {
  const HealCase& c = GetParam();
  if (c.potionsOwned > 0) Mirror().Inventory->InitializeInventory({{"cat-item_large_potion", c.potionsOwned}});
  StartFight();
  auto& player = *fight->Player();
  player.CurrentHealth(c.healthBefore);
  int heals = 0;
  fight->OnHeal.Connect([&](const std::string&, int) { ++heals; });
  // Running away ends the fight while the player is alive and hurt, so the ending alone is what
  // refuses the heal.
  if (c.endFirst) fight->PlayerRunAway();
  fight->HealPlayer(c.potion);
  EXPECT_FLOAT_EQ(player.CurrentHealth(), c.healthAfter);
  EXPECT_EQ(Mirror().Inventory->GetInventoryItemCount("item_large_potion"), c.potionsAfter);
  EXPECT_EQ(heals, c.heals);
}

// A potion gives 30: 60 becomes 90, and 90 stops at 100 instead of reaching 120, which still costs
// the whole potion. At 100 there is nothing to heal, so both potions stay.
INSTANTIATE_TEST_SUITE_P(
    Potions, Heals,
    ::testing::Values(HealCase{"heals_and_spends_one", 2, 60.0f, "item_large_potion", false, 90.0f, 1, 1},
                      HealCase{"up_to_the_maximum", 1, 90.0f, "item_large_potion", false, 100.0f, 0, 1},
                      HealCase{"at_full_health_nothing", 2, 100.0f, "item_large_potion", false, 100.0f, 2, 0},
                      HealCase{"without_a_potion_nothing", 0, 60.0f, "item_large_potion", false, 60.0f, 0, 0},
                      HealCase{"a_potion_the_fight_does_not_know_is_kept", 2, 60.0f, "item_unknown", false, 60.0f, 2, 0},
                      HealCase{"after_the_ending_nothing", 2, 60.0f, "item_large_potion", true, 60.0f, 2, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FightSceneTest, TheWebButtonFollowsOneSecondAfterTheWeakeningWhenTheWebIsEquipped) {
  auto equipped = *Mirror().Player.EquippedItems();
  // Works on a copy of the equipment, so the rest of it stays as it was, and puts it back before
  // the fight starts.
  equipped.EquippedItems = game::EquippedItemType(3, std::vector<game::EquippedItemData>{{"weapon_web_normal", 0}});
  Mirror().Player.SetEquippedItems(equipped);
  StartFight();
  // 70 of the alien's 80 health weakens it without killing it, which would end the fight.
  fight->Alien()->TakeDamage(70.0f, game::DamageSourceInfo{});
  ASSERT_TRUE(fight->Alien()->IsWeakened());
  // The two checks stand on either side of the one-second delay, at 0.9 and 1.1 seconds.
  engine->RunFor(0.9);
  EXPECT_FALSE(Canvas()->WebButtonEnabled());
  engine->RunFor(0.2);
  EXPECT_TRUE(Canvas()->WebButtonEnabled());
}

// It takes both values to pin the rule: rounding halves up would give 3 for 2.5, and cutting off
// the fraction would give 3 for 3.5.
TEST_F(FightSceneTest, TheAliensDamageFloatsRoundedHalvesToEven) {
  StartFight();
  auto feedback = audio::FeedbackPlayer::Create(audio::Clip{"alien_hit", 0.5}, audio::Track::Sfx);
  feedback->AddFloatingText();
  fight->_alienHitFeedback = feedback;
  // Without defence the damage arrives unchanged, so the halves are exact.
  fight->Alien()->DefenseValue(0.0f);
  fight->Alien()->TakeDamage(2.5f);
  EXPECT_EQ(feedback->FloatingText()->Value, "2");
  fight->Alien()->TakeDamage(3.5f);
  EXPECT_EQ(feedback->FloatingText()->Value, "4");
}

// The web goes by two names: the catalogue and the inventory use the ID with "cat-", while the
// equipment and the swap use the friendly ID. The catalogue entry joins the two, so it is added
// before the inventory names it.
TEST_F(FightSceneTest, AWebIsHeldOnlyOnceTheAlienIsWeakenedAndTheWebEquipped) {
  auto web = std::make_shared<game::ThrowableItem>();
  web->FriendlyID = "weapon_web_normal";
  web->ID = "cat-weapon_web_normal";
  web->InventoryItemType = game::InventoryItemType::Throwable;
  web->ThrowableType = game::ThrowableType::Web;
  Mirror().Catalog->CatalogItems.push_back(web);
  Mirror().Inventory->InitializeInventory({{"cat-weapon_web_normal", 3}});
  auto equipped = *Mirror().Player.EquippedItems();
  equipped.EquippedItems = game::EquippedItemType(3, std::vector<game::EquippedItemData>{{"weapon_web_normal", 0}});
  Mirror().Player.SetEquippedItems(equipped);
  StartFight();
  fight->SwapToThrowable("weapon_web_normal");
  auto* thrower = dynamic_cast<game::ThrowableGun*>(fight->Player()->ThrowableGunObject().Get());
  ASSERT_TRUE(thrower);
  EXPECT_EQ(fight->Player()->ActiveGun().Get(), thrower);
  ASSERT_TRUE(thrower->SelectedAmmoPrefab());
  Frames(2);
  // The web is equipped, owned and selected by now, so the alien's strength is the one thing left
  // that can refuse the hold. It is released again so that the next hold starts afresh.
  fight->OnHold(true);
  EXPECT_FALSE(thrower->IsDragging()) << "no web before the weakening";
  fight->OnHold(false);
  // Leaves the alien weakened but alive, and the same hold now takes effect.
  fight->Alien()->TakeDamage(70.0f, game::DamageSourceInfo{});
  fight->OnHold(true);
  EXPECT_TRUE(thrower->IsDragging());
  fight->OnHold(false);
  EXPECT_FALSE(thrower->IsDragging());
  fight->SwapFirstGun();
  EXPECT_FALSE(thrower->Ammo()) << "back on a gun, the thrower drops its throwable";
}

}  // namespace
