// The alien: stats from its kind times the backend's scaling, typed damage and weakening, the stun
// and its refusals, the web with its catch roll, and the attack through the active gun.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "helpers/EngineTest.h"
#include "physics/BoxCollider.h"
#include "ui/Image.h"

namespace {

using namespace game;
using D = DamageType;

// A concrete Entity whose weapon hooks are empty, so the alien can be given a living or dead
// target that has health but never acts on its own.
class TargetPlayer : public Entity {
 public:
  void SetGuns() override {}
  void SetActiveGun(int) override {}

 protected:
  void GunReadyCheck(WeaponStates) override {}
};

// Counts its uses and changes no state of its own, so a test has to announce Ready by hand through
// ChangeGunState before the alien can attack with it.
class PlainGun : public BaseGun {
 public:
  void Use() override { ++uses; }
  int uses = 0;
};

// What the alien announced, in order.
class AlienHeard : public engine::Component {
 public:
  // The six events go into one list, so a test compares the order between different events as well
  // as how often they were raised.
  void Watch(Alien& a) {
    a.OnDamageTaken.Add(this, &AlienHeard::Damage);
    a.OnEntityDeath.Add(this, &AlienHeard::Died);
    a.OnWeakened.Add(this, &AlienHeard::Weakened);
    a.OnStun.Add(this, &AlienHeard::Stunned);
    a.OnTryWeb.Add(this, &AlienHeard::Web);
    a.OnCaught.Add(this, &AlienHeard::Caught);
  }
  std::vector<std::string> lines;

 private:
  // Records the second argument, the damage after types and defence, and not the raw hit. The cast
  // drops the fraction, so the cases use numbers that come out whole: 50 against a defence of 0.2
  // is written as "damage 40".
  void Damage(float, float taken) { lines.push_back("damage " + std::to_string(static_cast<int>(taken))); }
  void Died() { lines.push_back("death"); }
  void Weakened() { lines.push_back("weakened"); }
  void Stunned() { lines.push_back("stun"); }
  void Web() { lines.push_back("web"); }
  void Caught() { lines.push_back("caught"); }
};

class AlienTest : public EngineTest {
 protected:
  // Fills the title data with one kind and one type match-up, then builds an alien that has no
  // stats yet. The stats come from InitStats, so a test calls Init first, with the scaling it
  // wants to see.
  AlienTest() {
    BootEmpty();
    auto mirror = engine::GameObject::Create("LocalDataStorage")->AddComponent<ServerData>();
    AlienProperties kind;
    kind.FriendlyId = "Blobber";
    kind.BaseType = D::Fire;
    kind.SecondaryType = std::vector<D>{D::Steel};
    kind.Health = 200.0f;
    kind.Defense = 0.2f;
    kind.WeakenedAt = 0.3f;
    mirror->Title.AlienTitleData = AlienTitleData{std::vector<AlienProperties>{kind}};
    DamageTypesSetupTitleData setup;
    setup.SuperEffectivenessMult = 2.0f;
    // The key is the attacking type and the list holds the types it is strong against. A Water hit
    // of 50 on this Fire alien becomes 100, and the defence of 0.2 leaves 80.
    setup.DamageTypesSetup = std::map<D, std::vector<D>>{{D::Water, {D::Fire}}};
    mirror->Title.DamageTypesTitleData = setup;

    auto object = engine::GameObject::Create("Alien");
    alien = object->AddComponent<Alien>();
    heard = object->AddComponent<AlienHeard>();
    heard->Watch(*alien);
    alien->_alienTypePrimary = engine::GameObject::Create("Primary", object)->AddComponent<ui::Image>();
    secondary = engine::GameObject::Create("Secondary", object)->AddComponent<ui::Image>();
    // Starts switched off, so the icon test can tell that InitStats switches it on for a kind with
    // a secondary type.
    secondary->SetEnabled(false);
    // One image for the kind's one secondary type. InitStats refuses a kind that has more
    // secondary types than there are images, so Init depends on this line.
    alien->_alienTypeSecondary = {secondary};
  }
  // The arguments are factors on the kind's numbers, and the fourth factor of the slice stays at
  // 1. A failed ASSERT_TRUE leaves this helper but not the test that called it.
  void Init(float hp = 1.0f, float defense = 1.0f, float dph = 1.0f, float frequency = 1.0f) {
    ASSERT_TRUE(alien->InitStats(AlienInstance("Blobber", 7, AlienScalingSlice(hp, defense, dph, 1.0f, frequency))));
  }

  engine::Ref<Alien> alien;
  engine::Ref<AlienHeard> heard;
  engine::Ref<ui::Image> secondary;
};

TEST_F(AlienTest, StatsAreTheKindsTimesTheScaling) {
  // Health is 200 * 1.5 = 300 and defence 0.2 * 2 = 0.4. The weakening threshold is a fraction of
  // the health, and it keeps the kind's 0.3 whatever the scaling.
  Init(1.5f, 2.0f);
  EXPECT_FLOAT_EQ(alien->MaxHealth(), 300.0f);
  EXPECT_FLOAT_EQ(alien->CurrentHealth(), 300.0f);
  EXPECT_FLOAT_EQ(alien->DefenseValue(), 0.4f);
  EXPECT_FLOAT_EQ(alien->WeakenedAt(), 0.3f);
  EXPECT_EQ(alien->AllDamageTypes(), (std::vector<D>{D::Fire, D::Steel}));
  EXPECT_EQ(alien->AlienInstance().InstanceId, 7);

  // A second InitStats starts again from the kind's numbers: the result is 200, not a further
  // factor on the 300 of the first call.
  ASSERT_TRUE(alien->InitStats(AlienInstance("Blobber", 8, std::nullopt)));
  EXPECT_FLOAT_EQ(alien->MaxHealth(), 200.0f) << "no scaling counts as 1";
  EXPECT_FALSE(alien->InitStats(AlienInstance("Nobody", 9, std::nullopt)));
  EXPECT_TRUE(log.ContainsPart("[Alien] No alien kind \"Nobody\""));
  EXPECT_EQ(alien->AlienInstance().InstanceId, 8) << "an unknown kind changes nothing";
}

TEST_F(AlienTest, TypeIconsShowTheKindsTypesAndTooFewImagesRefuseTheKind) {
  IconStorage::Instance();
  Init();
  EXPECT_EQ(alien->_alienTypePrimary->sprite(), "Icons/Types/Fire");
  EXPECT_EQ(secondary->sprite(), "Icons/Types/Steel");
  EXPECT_TRUE(secondary->enabled());

  // Now one secondary type faces no image at all. The refusal has to come before anything is
  // stored, which the instance id shows by staying at the 7 that Init gave.
  alien->_alienTypeSecondary.clear();
  EXPECT_FALSE(alien->InitStats(AlienInstance("Blobber", 9, std::nullopt)));
  EXPECT_TRUE(log.ContainsPart("[Alien] The kind \"Blobber\" has 1 secondary types but the alien only 0 type images"));
  EXPECT_EQ(alien->AlienInstance().InstanceId, 7) << "refused: nothing changed";
}

TEST_F(AlienTest, GunsAreArmedAndScaled) {
  // Damage per hit is 10 * 1.5 = 15. The frequency is a factor on the cool-down, 4 * 0.5 = 2, so a
  // smaller value makes the alien shoot more often.
  Init(1.0f, 1.0f, 1.5f, 0.5f);
  auto gun = engine::GameObject::Create("Gun")->AddComponent<PlainGun>();
  alien->InstantiatedGuns = {gun};
  auto item = std::make_shared<WeaponItem>();
  item->Damage = 10.0f;
  item->CoolDownTime = 4.0f;
  item->DamageTypes = {D::Water};
  alien->BaseAbilityDamage = {item};
  // SetGuns reads the guns, their items and the scaling kept by InitStats, so all three have to be
  // in place before the call.
  alien->SetGuns();
  EXPECT_FLOAT_EQ(gun->Damage, 15.0f);
  EXPECT_FLOAT_EQ(gun->CoolDownTime, 2.0f);
  EXPECT_EQ(gun->OwnerInfo().SourceEntity.Get(), alien.Get());
  EXPECT_EQ(gun->OwnerInfo().DamageTypes, (std::vector<D>{D::Water}));
  EXPECT_FALSE(gun->IsPlayers());
}

// One row of typed damage: the hits are dealt in order from one source, then the remaining health
// and the whole list of announcements are compared.
struct DamageCase {
  const char* name;
  float weakenedAt;
  std::vector<D> source;
  std::vector<float> hits;  // of a defence 0.2 alien with 200
  float after;
  std::vector<std::string> heard;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure, where it
// would otherwise print the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// The fixture is built anew for each row, so no health, weakening or announcement carries over
// from one case to the next.
class TypedDamage : public AlienTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(TypedDamage, AppliesOnceAndWeakensOnce) {
  const DamageCase& c = GetParam();
  Init();
  // Has to follow Init, because InitStats sets the threshold from the kind and would put 0.3 back.
  alien->WeakenedAt(c.weakenedAt);
  const DamageSourceInfo source({}, c.source, std::nullopt);
  for (const float h : c.hits) alien->TakeDamage(h, source);
  EXPECT_FLOAT_EQ(alien->CurrentHealth(), c.after);
  EXPECT_EQ(heard->lines, c.heard);
}

// A hit keeps 0.8 of itself after defence. 125 gives 100 and leaves 100 of 200, which is exactly
// the fraction 0.5, so reaching the threshold is enough; the next 10 takes 8 and leaves 92. A
// Water 200 is announced in full as 200 * 2 * 0.8 = 320, while the health stops at 0. With a
// threshold of -1 no fraction can reach it, so the killing blow of 250 raises no weakening, and
// the later 10 is not announced at all.
INSTANTIATE_TEST_SUITE_P(
    Hits, TypedDamage,
    ::testing::Values(
        DamageCase{"plain", 0.3f, {D::Fire}, {50}, 160, {"damage 40"}},
        DamageCase{"super_effective_doubles", 0.3f, {D::Water}, {50}, 120, {"damage 80"}},
        DamageCase{"weakened_once_when_the_fraction_reaches_it", 0.5f, {}, {125, 10}, 92,
                   {"damage 100", "weakened", "damage 8"}},
        DamageCase{"a_killing_blow_weakens_after_the_death", 0.3f, {D::Water}, {200}, 0,
                   {"damage 320", "death", "weakened"}},
        DamageCase{"weakened_at_1_weakens_on_the_first_hit", 1.0f, {}, {5, 5}, 192,
                   {"damage 4", "weakened", "damage 4"}},
        DamageCase{"the_dead_take_nothing", -1.0f, {}, {250, 10}, 0, {"damage 200", "death"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AlienTest, NoTypedDamageInAWebOrCaught) {
  Init();
  // Without the web this Water hit of 50 would take 80.
  alien->IsInWeb(true);
  alien->TakeDamage(50.0f, DamageSourceInfo({}, {D::Water}, std::nullopt));
  // The web is taken off again so that the second refusal can come from the catch alone.
  alien->IsInWeb(false);
  alien->Catch();
  alien->TakeDamage(50.0f, DamageSourceInfo({}, {D::Water}, std::nullopt));
  EXPECT_FLOAT_EQ(alien->CurrentHealth(), 200.0f);
  // The single line shows that a refused hit is silent as well as harmless: neither hit raised a
  // damage event.
  EXPECT_EQ(heard->lines, (std::vector<std::string>{"caught"}));
}

TEST_F(AlienTest, StunIsRefusedForAShowCaseOrAHeldAlien) {
  Init();
  // The alien still has its default AlienType here, and that alone refuses the stun. Setting
  // FullImplemented below removes this reason, so the next refusal is the web's.
  alien->Stun();
  EXPECT_TRUE(log.Contains("[Alien] Stun in not implemented"));
  EXPECT_FALSE(alien->IsStunned());

  alien->AlienType = AlienTypes::FullImplemented;
  alien->IsInWeb(true);
  alien->Stun();
  EXPECT_TRUE(log.Contains("[Alien] cant be in isDeath (False), IsInWeb (True) IsCaught(False)"));
  EXPECT_FALSE(alien->IsStunned());

  alien->IsInWeb(false);
  alien->Stun();
  alien->Stun();
  EXPECT_TRUE(alien->IsStunned());
  EXPECT_EQ(heard->lines, (std::vector<std::string>{"stun", "stun"})) << "a second stun is raised again";

  // The chance of 0 keeps the alien from being caught, so the stun is cleared by the web itself
  // and not by a catch.
  alien->TryCatch(0.0f);
  EXPECT_FALSE(alien->IsStunned()) << "a web clears the stun";
}

struct AlienCatchCase {
  const char* name;
  float chance;
  int caught;  // of 200 tries
  // The certain outcomes allow no deviation. For 200 tries at 0.5 the standard deviation is about
  // 7, so 30 is a little over four of them and a fair roll hardly ever falls outside.
  int tolerance;
};

void PrintTo(const AlienCatchCase& c, std::ostream* os) { *os << c.name; }

class CatchRolls : public AlienTest, public ::testing::WithParamInterface<AlienCatchCase> {};

// At a chance of 0 no draw lies below it, so even the smallest draw is no catch.
TEST_P(CatchRolls, CatchWhenTheDrawIsBelowTheChance) {
  const AlienCatchCase& c = GetParam();
  Init();
  int caught = 0;
  for (int i = 0; i < 200; ++i) {
    // Both flags are cleared before each try. An alien in a web ignores TryCatch, so without this
    // the first try would be the only one to roll.
    alien->IsCaught(false);
    alien->IsInWeb(false);
    alien->TryCatch(c.chance);
    // The web takes hold whether or not the roll catches the alien.
    EXPECT_TRUE(alien->IsInWeb());
    caught += alien->IsCaught() ? 1 : 0;
  }
  EXPECT_NEAR(caught, c.caught, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Chances, CatchRolls,
                         ::testing::Values(AlienCatchCase{"never_at_0", 0.0f, 0, 0}, AlienCatchCase{"always_at_1", 1.0f, 200, 0},
                                           AlienCatchCase{"half", 0.5f, 100, 30}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AlienTest, ASecondWebDoesNothingAndABreakFreeEndsTheWeb) {
  Init();
  alien->TryCatch(0.0f);
  // A chance of 1 would catch for certain if it were rolled, so an alien that is still not caught
  // proves that this call was ignored.
  alien->TryCatch(1.0f);
  EXPECT_FALSE(alien->IsCaught()) << "no new roll while in a web";
  EXPECT_EQ(heard->lines, (std::vector<std::string>{"web"}));
  std::function<void()> finish;
  // Keeps the completion callback instead of running it, which lets the test look at the alien
  // between the start of the break-free and its end.
  struct Listener : engine::Component {
    std::function<void()>* out;
    void Break(std::function<void()> done) { *out = std::move(done); }
  };
  auto listener = engine::GameObject::Create("Bridge")->AddComponent<Listener>();
  // Break writes through this pointer, so it has to be set before the event can be raised, and the
  // variable it points to has to outlive the call.
  listener->out = &finish;
  alien->OnBreakWeb.Add(listener.Get(), &Listener::Break);
  alien->BreakWeb();
  EXPECT_TRUE(alien->IsInWeb()) << "held until the break-free ends";
  ASSERT_TRUE(finish);
  // The web ends in this callback and not in BreakWeb, so a listener that takes the event has to
  // call it in the end.
  finish();
  EXPECT_FALSE(alien->IsInWeb());
}

TEST_F(AlienTest, AnAttackFiresTheActiveGunAtTheShotFrame) {
  Init();
  auto gun = engine::GameObject::Create("Gun")->AddComponent<PlainGun>();
  alien->InstantiatedGuns = {gun};
  alien->SetActiveGun(0);
  alien->DoAttack();
  EXPECT_FALSE(alien->WeaponActionFinished()) << "without a target the attack is cleared and nothing starts";

  auto player = engine::GameObject::Create("MainCamera")->AddComponent<TargetPlayer>();
  // The target needs health above 0, since a dead target keeps the alien from attacking.
  player->MaxHealth(100.0f);
  player->CurrentHealth(100.0f);
  alien->SetupAlienTarget(player);
  // SetActiveGun made this the gun the alien follows. Its Ready announcement, with a living target
  // set, is what allows the next attack.
  gun->ChangeGunState(WeaponStates::Ready);
  ASSERT_TRUE(alien->WeaponActionFinished());

  // Takes the part of the model's animation: it notes the shot and runs the callback at once, as
  // if the shot frame had come.
  struct Bridge : engine::Component {
    std::vector<int> shots;
    void Shoot(int index, std::function<void()> fire) {
      shots.push_back(index);
      fire();
    }
  };
  auto bridge = engine::GameObject::Create("Bridge")->AddComponent<Bridge>();
  alien->OnShoot.Add(bridge.Get(), &Bridge::Shoot);
  alien->DoAttack();
  alien->DoAttack();  // not ready again yet: nothing
  Frames(3);
  // Two DoAttack calls made one shot. The first used up the readiness, and the gun announced no
  // new Ready before the second.
  EXPECT_EQ(bridge->shots, (std::vector<int>{0}));
  EXPECT_EQ(gun->uses, 1);

  // 100 damage on 100 health kills the target. The gun then announces Ready as before, so the dead
  // target is the one thing that differs.
  player->TakeDamage(100.0f);
  gun->ChangeGunState(WeaponStates::Ready);
  EXPECT_FALSE(alien->WeaponActionFinished()) << "a dead target stops the attacks";
}

struct ContactCase {
  const char* name;
  float checkRate;
  const char* hold;  // "", "web", "caught", "stun", "no_target", "dead_target", "far"
  float damage;  // within 1.9 s, of _overlapDamage 10 per second
};

void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

class ContactDamage : public AlienTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactDamage, HurtsTheTargetPerSecondOnlyWhileTheAlienIsFree) {
  const ContactCase& c = GetParam();
  Init();
  // Needed for the "stun" case: with the default type Stun is refused, and the alien would stay
  // free to do damage.
  alien->AlienType = AlienTypes::FullImplemented;
  auto player = engine::GameObject::Create("MainCamera");
  // The contact area lies around a centre left at the origin, so a distance of 0.5 is inside it
  // and 5 is outside.
  player->transform().SetPosition({0, 0, c.hold == std::string("far") ? 5.0f : 0.5f});
  player->AddComponent<physics::BoxCollider>();
  auto unit = player->AddComponent<PlayerEntity>();  // the contact hurts the player's unit it touches
  Frames(1);  // the unit's start has set it up
  // Set after the first frame, so that the unit's own start cannot replace these values.
  unit->MaxHealth(1000.0f);
  unit->CurrentHealth(1000.0f);
  if (c.hold != std::string("no_target")) alien->SetupAlienTarget(unit);
  auto centre = engine::GameObject::Create("ContactCentre");
  alien->_playerOverLapCenter = &centre->transform();
  alien->_playerOverlapArea = {2.0f, 2.0f, 2.0f};
  alien->_overlapDamage = 10.0f;
  alien->_checkRate = c.checkRate;
  const std::string hold = c.hold;
  if (hold == "web") alien->IsInWeb(true);
  if (hold == "caught") alien->Catch();
  if (hold == "stun") alien->Stun();
  if (hold == "dead_target") unit->IsDead(true);
  // Enabled twice more: still one check.
  alien->gameObject().SetActive(false);
  // Each enable starts the check again. If the earlier one went on running, two checks would run
  // side by side and the target would lose 40 instead of 20.
  alien->gameObject().SetActive(true);
  alien->gameObject().SetActive(false);
  alien->gameObject().SetActive(true);
  // A check deals the damage per second times the rate: two checks of 10 * 1 or four of 10 * 0.5,
  // both 20. Stopping at 1.9 keeps clear of the check at 2.
  engine->RunFor(1.9);  // checks at 0 and 1, or at 0, 0.5, 1 and 1.5
  EXPECT_NEAR(1000.0f - unit->CurrentHealth(), c.damage, 0.01f);
}

// Taken literally, a rate of 0 would scale each check to no damage; counted as 1 it gives 20. The
// rows from "far" on each change one thing about an otherwise harmful contact, so a 0 points at
// that one reason.
INSTANTIATE_TEST_SUITE_P(
    Checks, ContactDamage,
    ::testing::Values(ContactCase{"rate_0_counts_as_1", 0.0f, "", 20.0f},
                      ContactCase{"half_second_checks_deal_the_same_per_second", 0.5f, "", 20.0f},
                      ContactCase{"out_of_the_box", 1.0f, "far", 0.0f}, ContactCase{"in_a_web", 1.0f, "web", 0.0f},
                      ContactCase{"caught", 1.0f, "caught", 0.0f}, ContactCase{"stunned", 1.0f, "stun", 0.0f},
                      ContactCase{"no_target", 1.0f, "no_target", 0.0f},
                      ContactCase{"the_target_is_dead", 1.0f, "dead_target", 0.0f}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
