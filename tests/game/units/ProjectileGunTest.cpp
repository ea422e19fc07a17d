// The projectile gun's use cycle: ammunition checked and spent, the shot, the cool-down and the
// reload once the shots reach the magazine, rounded up.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Player/TutorialID.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"
#include "game/inventory/InventoryTestContent.h"
#include "fx/TrailRenderer.h"
#include "physics/BoxCollider.h"

namespace {

using namespace game;

// Fixture for the gun: Arm builds a gun with known times and writes its events into one list of
// strings, so that a test can check the order between different events as well as their values.
// Arm has to come first in each test, because the gun is an empty reference until then. Shoot then
// drives whole cycles, and tests that look inside a cycle call Use and move the clock themselves.
class ProjectileGunTest : public InventoryTestContent {
 protected:
  // The holder's tag decides whose gun it is, the player's for MainCamera. An ammo of 0 leaves the
  // inventory untouched instead of adding an empty stack. The magazine is a float because
  // fractions are rounded up when shots are counted.
  void Arm(const std::string& holderTag, float magazine, int ammo, bool combatTutorialPlayed = true) {
    if (combatTutorialPlayed) Mirror().Player.SetTutorialsPlayed({TutorialID::Combat});
    if (ammo > 0) Inventory().InitializeInventory({Owned("ammo_small-bore", ammo)});
    auto holder = engine::GameObject::Create("Holder");
    holder->SetTag(holderTag);
    gun = engine::GameObject::Create("Gun")->AddComponent<ProjectileGun>();
    auto item = std::make_shared<ProjectileItem>();
    item->AmmoType = AmmoType::Small_bore;
    // A shot takes 0.2 + 0.3 = 0.5 seconds up to the end of the cool-down, and a reload adds 1.0.
    // The waits and the swipe values expected below follow from these three times.
    item->ShootTime = 0.2f;
    item->CoolDownTime = 0.3f;
    item->ReloadTime = 1.0f;
    item->ProjectileLifeTime = 5.0f;
    item->ProjectileSpeed = 2.0f;
    item->MaxMagBullets = magazine;
    gun->SetHolder(holder);
    gun->SetStats(item);
    // States are stored as their numeric values, so the expected lists below depend on the order
    // of the enumerators in WeaponStates.
    gun->OnStateChanged.Connect([this](WeaponStates s) { heard.push_back(std::to_string(static_cast<int>(s))); });
    // std::to_string writes 0.5 as 0.500000; the first three characters leave 0.5, which keeps the
    // expected lists readable and hides rounding in the sum.
    gun->OnCoolDownSwipe.Connect([this](float s) { heard.push_back("swipe " + std::to_string(s).substr(0, 3)); });
    gun->OnAmmoEmpty.Connect([this] { heard.push_back("empty"); });
  }
  void Shoot(int times) {
    for (int i = 0; i < times; ++i) {
      gun->Use();
      gun->Use();  // during the cycle: ignored
      // Longer than a shot with its reload, 0.5 + 1.0 = 1.5 seconds, so the next round starts with
      // a usable gun.
      engine->RunFor(2.0);
    }
  }

  engine::Ref<ProjectileGun> gun;
  std::vector<std::string> heard;
};

struct MagazineCase {
  const char* name;
  const char* holderTag;
  float magazine;
  int shots;
  int reloads;
};

void PrintTo(const MagazineCase& c, std::ostream* os) { *os << c.name; }

class Magazines : public ProjectileGunTest, public ::testing::WithParamInterface<MagazineCase> {};

TEST_P(Magazines, ReloadWhenTheShotsReachTheMagazineRoundedUp) {
  const MagazineCase& c = GetParam();
  // 50 units are far more than the 6 shots of the longest case, so running out of ammunition can't
  // be what prevents a reload.
  Arm(c.holderTag, c.magazine, 50);
  Shoot(c.shots);
  int reloads = 0;
  // 6 is the state a reload enters; each entry in the list is one reload begun.
  for (const auto& h : heard) reloads += h == "6" ? 1 : 0;
  EXPECT_EQ(reloads, c.reloads);
}

// With a magazine of 3, six shots reload after the third and the sixth. 2.5 rounds up to 3 and
// gives the same two reloads; rounded down to 2 it would give three. A magazine of 0 means no
// reload at all, not one after each shot.
INSTANTIATE_TEST_SUITE_P(Cycles, Magazines,
                         ::testing::Values(MagazineCase{"magazine_3", "MainCamera", 3.0f, 6, 2},
                                           MagazineCase{"magazine_2_5_reloads_after_3", "MainCamera", 2.5f, 6, 2},
                                           MagazineCase{"no_magazine_never_reloads", "MainCamera", 0.0f, 4, 0},
                                           MagazineCase{"an_aliens_gun_never_reloads", "Alien", 3.0f, 6, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ProjectileGunTest, TheThirdShotOfThreeEndsReadyThenReloads) {
  Arm("MainCamera", 3.0f, 50);
  Shoot(3);
  // Each shot gives swipe 0.5, 1, 2, 5. The third reaches the magazine, and the gun still passes
  // through 5 before the reload adds swipe 1.0, 6, 5. Listeners therefore see a short ready state
  // between the last shot and the reload.
  EXPECT_EQ(heard, (std::vector<std::string>{"swipe 0.5", "1", "2", "5", "swipe 0.5", "1", "2", "5", "swipe 0.5", "1",
                                             "2", "5", "swipe 1.0", "6", "5"}));
  // The reload sets the count back to 0, which is what lets the next magazine start fresh.
  EXPECT_EQ(gun->WeaponUsedCount(), 0);
  EXPECT_EQ(Inventory().GetInventoryItemCount("ammo_small-bore"), 47) << "one unit a shot";
  EXPECT_TRUE(gun->CanUse());
}

TEST_F(ProjectileGunTest, WithoutAmmunitionNothingIsFiredAndTheGunIsUsableAtOnce) {
  Arm("MainCamera", 3.0f, 0);
  gun->Use();
  // The empty event comes first and no swipe or shooting state follows, so a dry gun costs no
  // cool-down. Nothing is counted towards the magazine.
  EXPECT_EQ(heard, (std::vector<std::string>{"empty", "5"}));
  EXPECT_EQ(gun->WeaponUsedCount(), 0);
  EXPECT_TRUE(gun->CanUse());
}

TEST_F(ProjectileGunTest, BeforeTheCombatTutorialAShotNeedsAmmunitionButSpendsNone) {
  Arm("MainCamera", 3.0f, 5, false);
  Shoot(2);
  EXPECT_EQ(Inventory().GetInventoryItemCount("ammo_small-bore"), 5);
  // Both shots are counted although no ammunition was spent. The magazine of 3 isn't reached, so
  // no reload has cleared the count.
  EXPECT_EQ(gun->WeaponUsedCount(), 2);
}

TEST_F(ProjectileGunTest, ItsFeedbackControllerHearsTheShotsAndTheReloadAndIsStoppedByForceReady) {
  // A magazine of 1 makes the first shot lead straight into a reload, so one tap passes through
  // the three feedbacks.
  Arm("MainCamera", 1.0f, 50);
  auto feedback = gun->gameObject().AddComponent<WeaponFeelBackController>();
  auto player = [](const char* name) { return audio::FeedbackPlayer::Create({name, 0.0, false}, audio::Track::Sfx); };
  feedback->ShootFeedBack(player("shoot"));
  feedback->ReloadStartFeedBack(player("reload_start"));
  feedback->ReloadEndFeedBack(player("reload_end"));
  gun->_feedBackController = feedback;
  gun->Use();
  // The checks fall at 0.1, 0.3, 0.7 and 1.7 seconds after the tap. The shot is due at 0.2, the
  // reload start at 0.5 and the reload end at 1.5, so each check lies at least 0.1 away from the
  // change it looks for.
  engine->RunFor(0.1);
  EXPECT_FALSE(feedback->ShootFeedBack()->IsPlaying()) << "the shot plays after the shoot time";
  engine->RunFor(0.2);
  EXPECT_TRUE(feedback->ShootFeedBack()->IsPlaying());
  engine->RunFor(0.4);  // the cool-down is over: the reload starts
  EXPECT_TRUE(feedback->ReloadStartFeedBack()->IsPlaying());
  EXPECT_FALSE(feedback->ReloadEndFeedBack()->IsPlaying());
  engine->RunFor(1.0);
  EXPECT_TRUE(feedback->ReloadEndFeedBack()->IsPlaying());
  gun->ForceReady();
  for (const auto& p : {feedback->ShootFeedBack(), feedback->ReloadStartFeedBack(), feedback->ReloadEndFeedBack()})
    EXPECT_FALSE(p->IsPlaying()) << p->clip().name;
}

TEST_F(ProjectileGunTest, ForceReadyEndsTheCycle) {
  Arm("MainCamera", 3.0f, 50);
  gun->Use();
  // Stops inside the shoot time of 0.2, before the shot itself is due.
  engine->RunFor(0.1);
  gun->ForceReady();
  EXPECT_EQ(gun->State(), WeaponStates::Ready);
  EXPECT_TRUE(gun->CanUse());
  gun->Use();
  engine->RunFor(2.0);
  // The interrupted use is included, so a use is counted before its shot leaves the gun. Someone
  // moving the counting to the moment of the shot would get 1 here.
  EXPECT_EQ(gun->WeaponUsedCount(), 2) << "the count is not reset";
}

// Adds a small bullet pool to the gun fixture. The template must be registered and the pool's
// fields set before the first frame, since the pool reads them when it fills. Each test then
// starts with two stored bullets for one key.
class PooledShots : public ProjectileGunTest {
 protected:
  PooledShots() {
    engine::Templates::Register({"TestBullet", [](engine::GameObject& root) { root.AddComponent<Bullet>(); }});
    pool = engine::GameObject::Create("Pools")->AddComponent<ProjectileFactory>();
    pool->poolSize = 2;
    pool->BulletTemplates = {{PoolableBulletType::PoisonGun, "TestBullet"}};
    engine->RunFrames(1);  // the pool fills when it starts
  }
  engine::Ref<ProjectileFactory> pool;
};

TEST_F(PooledShots, EachShotTakesAStoredBulletThatComesBackOnce) {
  EXPECT_EQ(pool->Stored(PoolableBulletType::PoisonGun), 2u);
  // A gun held by an alien fires with no ammunition in the inventory, so the shots below need
  // none.
  Arm("Alien", 3.0f, 0);
  gun->_bulletType = PoolableBulletType::PoisonGun;
  gun->Use();
  engine->RunFor(0.25);
  // An assertion that stops the test, because the next line reads element 0.
  ASSERT_EQ(gun->ShotProjectiles().size(), 1u);
  const auto first = gun->ShotProjectiles()[0];
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(pool->Stored(PoolableBulletType::PoisonGun), 1u);
  EXPECT_EQ(first->Origin().Get(), gun->Holder().Get());
  auto wall = engine::GameObject::Create("Wall")->AddComponent<physics::BoxCollider>();
  // The trigger is called directly, so the return doesn't depend on the bullet's flight or on a
  // physics step. The cast is valid because the template puts a Bullet on the object. The second
  // return must leave the count at 2; a bullet stored twice could be handed to two shots at once.
  static_cast<Bullet&>(*first).OnTriggerEnter(*wall);
  static_cast<Bullet&>(*first).ReturnToPool();  // handed back twice: stored once
  EXPECT_EQ(pool->Stored(PoolableBulletType::PoisonGun), 2u);
  engine->RunFor(1.0);
  gun->Use();
  engine->RunFor(0.25);
  // Cuts the cool-down short, so the second bullet is fired while the first is still in flight.
  // Both come from the pool of two and have to be different objects, even though one of them has
  // been used before.
  gun->ForceReady();
  gun->Use();
  engine->RunFor(0.25);
  ASSERT_EQ(gun->ShotProjectiles().size(), 2u) << "two bullets in flight are two objects";
  EXPECT_NE(gun->ShotProjectiles()[0].Get(), gun->ShotProjectiles()[1].Get());
}

TEST_F(PooledShots, AKeyWithoutTemplateHandsOutNothing) {
  // The pool knows a template for PoisonGun alone, so this key gives an empty reference and a log
  // entry with the key's numeric value, 7.
  EXPECT_FALSE(pool->SpawnProjectile(PoolableBulletType::Bazooka, {}, glm::quat(1, 0, 0, 0), {}, 1.0f, 1.0f, 1.0f,
                                     BasicDamageType::None, DamageSourceInfo{}));
  EXPECT_TRUE(log.ContainsPart("[ProjectileFactory] No bullet template for key 7"));
}

}  // namespace

namespace {

TEST_F(PooledShots, AReusedBulletsTrailsAreClearedForOnePhysicsStepThenEmitAgain) {
  engine::Templates::Register({"TrailBullet", [](engine::GameObject& root) {
                                 auto bullet = root.AddComponent<Bullet>();
                                 bullet->Trails.push_back(root.AddComponent<fx::TrailRenderer>());
                               }});
  // This key is added after the pool has filled, so nothing is stored for it and the spawn has to
  // build its bullet from the template.
  pool->BulletTemplates[PoolableBulletType::Flasher] = "TrailBullet";
  const auto spawn = [this] {
    return pool->SpawnProjectile(PoolableBulletType::Flasher, {}, glm::quat(1, 0, 0, 0), {}, 1.0f, 1.0f, 5.0f,
                                 BasicDamageType::None, DamageSourceInfo{});
  };
  const auto bullet = spawn();
  ASSERT_TRUE(bullet);
  const auto trail = bullet->Trails.at(0);
  std::vector<bool> emitting;
  for (int step = 0; step < 3; ++step) {
    // The frame lasts exactly one physics step of 0.02, so each sample shows the trail after one
    // more step. The first sample still has emission off, and the second shows it on again. With
    // longer frames several steps could pass in one and the off state would be missed.
    engine->Frame(0.02);  // one physics step a frame
    emitting.push_back(trail->emitting());
  }
  EXPECT_EQ(emitting, (std::vector<bool>{false, true, true}));
}

}  // namespace
