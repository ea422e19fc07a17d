// A bullet's flight, its hit on the first unit that is not its shooter, and its timed end.
#include <string>
#include <vector>

#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Entity.h"
#include "Scripts/Units/Weapons/Bullet.h"
#include "helpers/EngineTest.h"
#include "physics/BoxCollider.h"

namespace {

using namespace game;

// A unit with health and no weapons, enough for a bullet to find and hurt.
class BulletTarget : public Entity {
 public:
  void SetGuns() override {}
  void SetActiveGun(int) override {}

 protected:
  void GunReadyCheck(WeaponStates) override {}
};

class BulletTest : public EngineTest {
 protected:
  BulletTest() {
    BootEmpty();
    shooter = engine::GameObject::Create("MainCamera");
    // The collider sits on a child, so the bullet has to recognise its shooter from a part of it
    // and not from the shooter's own object.
    shooterCollider = Child(shooter, "Body")->AddComponent<physics::BoxCollider>();
    bullet = engine::GameObject::Create("Bullet")->AddComponent<Bullet>();
    // Counts how often the bullet is handed back to its pool. A second return for one flight would
    // let the pool give the same bullet out twice.
    bullet->onPoolReturn.Connect([this](IPoolable&) { ++returns; });
    // The three numbers are damage 10, speed 4 and life time 3: a hit leaves 90 of 100, one second
    // of flight covers 4 units, and the flight ends 3 seconds after the placing.
    bullet->SetUpProjectile(shooter, 10.0f, 4.0f, 3.0f, BasicDamageType::None, DamageSourceInfo{}, true);
  }
  static engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
    return engine::GameObject::Create(name, parent);
  }
  // The unit has no collider of its own; a test adds one where it wants the touch to happen.
  engine::Ref<BulletTarget> Target() {
    auto object = engine::GameObject::Create("Target");
    auto unit = object->AddComponent<BulletTarget>();
    unit->MaxHealth(100.0f);
    unit->CurrentHealth(100.0f);
    return unit;
  }

  engine::Ref<engine::GameObject> shooter;
  engine::Ref<physics::BoxCollider> shooterCollider;
  engine::Ref<Bullet> bullet;
  int returns = 0;
};

TEST_F(BulletTest, FliesThroughItsShooterAndHitsTheFirstUnitOnce) {
  // The tests call the trigger by hand, so the outcome does not depend on the flight or on the
  // physics step.
  bullet->OnTriggerEnter(*shooterCollider);
  EXPECT_TRUE(bullet->gameObject().activeSelf()) << "its own shooter's colliders do not end it";

  auto target = Target();
  auto part = Child(engine::Ref<engine::GameObject>(&target->gameObject()), "Arm")->AddComponent<physics::BoxCollider>();
  bullet->OnTriggerEnter(*part);
  EXPECT_FLOAT_EQ(target->CurrentHealth(), 90.0f) << "found on the root of the touched collider";
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_EQ(returns, 1);
  engine->RunFor(4.0);
  EXPECT_EQ(returns, 1) << "the stopped timed end gives it back no second time";
}

TEST_F(BulletTest, AnAlienTakesTheHitAsTypedDamage) {
  auto object = engine::GameObject::Create("Alien");
  auto alien = object->AddComponent<Alien>();
  alien->MaxHealth(100.0f);
  alien->CurrentHealth(100.0f);
  alien->IsInWeb(true);  // the typed path refuses a webbed alien; the plain one would not
  auto body = object->AddComponent<physics::BoxCollider>();
  bullet->OnTriggerEnter(*body);
  // Full health is the sign of the typed path, since a plain hit would have left 90. The bullet is
  // used up even though its damage was refused.
  EXPECT_FLOAT_EQ(alien->CurrentHealth(), 100.0f);
  EXPECT_FALSE(bullet->gameObject().activeSelf());
}

TEST_F(BulletTest, AWallEndsItWithoutDamage) {
  auto wall = engine::GameObject::Create("Wall")->AddComponent<physics::BoxCollider>();
  // There is no unit on the wall's root, so nothing is hurt, but the bullet still ends and goes
  // back to the pool once.
  bullet->OnTriggerEnter(*wall);
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_EQ(returns, 1);
}

TEST_F(BulletTest, FliesStraightUntilItsLifeTimeEnds) {
  // Placing the bullet starts its life time, and the unrotated pose makes it fly along positive z.
  bullet->SetBulletPosition({0, 0, 0}, glm::quat(1, 0, 0, 0));
  engine->RunFor(1.0);
  // Speed 4 for one second. At 60 frames a second the bullet moves about 0.07 a frame, so 0.2
  // allows for three frames.
  EXPECT_NEAR(bullet->transform().position().z, 4.0f, 0.2f);
  EXPECT_TRUE(bullet->gameObject().activeSelf());
  // 3.5 s after the placing, past the life time of 3.
  engine->RunFor(2.5);
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_EQ(returns, 1);
}

TEST_F(BulletTest, ItsLifeTimeCountsFromItsPlacing) {
  engine->RunFor(4.0);
  EXPECT_TRUE(bullet->gameObject().activeSelf()) << "set up but never placed";
  bullet->SetBulletPosition({0, 0, 0}, glm::quat(1, 0, 0, 0));
  // 6.5 s since the set-up but 2.5 s since the placing, so the bullet is still in flight; one more
  // second passes the 3.
  engine->RunFor(2.5);
  EXPECT_TRUE(bullet->gameObject().activeSelf());
  engine->RunFor(1.0);
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_EQ(bullet->Type(), PoolKey::Of(PoolableBulletType::WaterGun));
  EXPECT_FALSE(bullet->SetType(PoolKey::Of(PoolableVfxType::HitEffectWater))) << "another pool's key";
}

}  // namespace
