// The beam gun: recharging through Charging, Ready and Charged with a use each full second; firing
// only from the ready charge; damage to the alien the beam touches this frame, reported in whole
// numbers (also what is left when the beam stops); the start charge from the instance record.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "game/inventory/InventoryTestContent.h"
#include "physics/BoxCollider.h"

namespace {

using namespace game;

// Builds on the inventory content because one test reads the start charge from an instance record.
// The gun is not made in the constructor: that test fills the inventory before arming, and the
// rounding cases restart the engine first.
class ChargeableGunTest : public InventoryTestContent {
 protected:
  void Arm(float damage = 10.0f) {
    auto holder = engine::GameObject::Create("MainCamera");
    holder->SetTag("MainCamera");
    gun = holder->AddComponent<ChargeableGun>();
    // The beam is an object of its own, so it can be switched off while the gun goes on
    // recharging.
    auto beam = engine::GameObject::Create("Beam", holder);
    gun->_beam = beam->AddComponent<fx::LineRenderer>();
    gun->_hitParticle = engine::GameObject::Create("Hit", holder);
    auto item = std::make_shared<ChargeableItem>();
    item->FriendlyID = "weapon_heatgun";
    item->Damage = damage;
    item->WeaponRange = 10.0f;
    // Both rates are 10 a second and the gun starts empty, so it reaches the ready charge of 50
    // after 5 s and the maximum after 10 s, and a full charge fires for 10 s.
    item->DepleteRate = 10.0f;
    item->RechargeRate = 10.0f;
    item->ReadyCharge = 50.0f;
    item->MaxCharge = 100.0f;
    gun->SetHolder(holder);
    gun->SetStats(item);
    gun->OnStateChanged.Connect([this](WeaponStates s) { states.emplace_back(s, engine::Time::time()); });
    // The two counters separate the gun's phases: this one counts uses while it recharges, the
    // next one seconds of firing.
    gun->OnWeaponUsed.Connect([this](const engine::Ref<BaseWeapon>&, bool) { ++uses; });
    gun->OnChargeableShoot.Connect([this](const engine::Ref<BaseWeapon>&) { ++beamSeconds; });
    gun->OnDamageAccumulated.Connect([this](float d) { reports.push_back(d); });
  }
  // Charges up to the given value by recharging.
  void ChargeTo(float charge) {
    // Stops at the first frame that reaches the charge, which can be slightly above it. A full
    // charge takes 10 s, so the limit of 20 is hit only when recharging has stalled.
    ASSERT_TRUE(engine->RunUntil([&] { return gun->CurrentChargeValue() >= charge; }, 20.0));
  }
  engine::Ref<Alien> AlienAt(float z) {
    auto object = engine::GameObject::Create("Alien");
    object->transform().SetPosition({0, 0, z});
    auto alien = object->AddComponent<Alien>();
    // High enough that 10 damage a second cannot kill the alien during a test, which would end the
    // beam's target early.
    alien->MaxHealth(1000.0f);
    alien->CurrentHealth(1000.0f);
    // The collider is on a child, so the gun has to find the alien from the part that the beam
    // touches.
    engine::GameObject::Create("Body", object)->AddComponent<physics::BoxCollider>();
    return alien;
  }
  float Reported() const {
    float sum = 0;
    for (float r : reports) sum += r;
    return sum;
  }

  engine::Ref<ChargeableGun> gun;
  std::vector<std::pair<WeaponStates, double>> states;
  std::vector<float> reports;
  int uses = 0;
  int beamSeconds = 0;
};

TEST_F(ChargeableGunTest, RechargesThroughChargingReadyAndCharged) {
  Arm();
  Frames(1);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0].first, WeaponStates::Charging) << "at once from charge 0";
  engine->RunFor(12.0);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[1].first, WeaponStates::Ready);
  // 50 / 10 = 5 s, and the maximum follows at 100 / 10 = 10 s. The run goes on to 12 s to show
  // that a full gun announces nothing more.
  EXPECT_NEAR(states[1].second, 5.0, 0.05);
  EXPECT_EQ(states[2].first, WeaponStates::Charged);
  EXPECT_NEAR(states[2].second, 10.0, 0.05);
  EXPECT_EQ(uses, 9) << "one use each full second below the maximum, none while full";
  EXPECT_TRUE(log.Contains("[Chargeable] Ready"));
  EXPECT_TRUE(log.Contains("[Chargeable] Charged"));
  EXPECT_FLOAT_EQ(gun->CurrentChargeValue(), 100.0f);
}

TEST_F(ChargeableGunTest, APressBelowTheReadyChargeDoesNothing) {
  Arm();
  // 40 is below the ready charge of 50, so the press is refused, and the refusal must not
  // interrupt the recharging.
  ChargeTo(40.0f);
  gun->Use(true);
  EXPECT_TRUE(log.Contains("[Chargeable] gun is still recharging."));
  EXPECT_FALSE(gun->IsFiring());
  const float before = gun->CurrentChargeValue();
  Frames(10);
  EXPECT_GT(gun->CurrentChargeValue(), before) << "it keeps recharging";
}

TEST_F(ChargeableGunTest, FiringAtTheAlienDamagesItAndReportsEachSecond) {
  Arm();
  auto alien = AlienAt(5.0f);
  ChargeTo(100.0f);
  gun->Use(true);
  // 2.5 s at 10 a second deal 25 and take the charge from 100 to 75. Two full seconds have been
  // reported as 10 each, and the remaining 5 wait for the beam to stop.
  engine->RunFor(2.5);
  EXPECT_EQ(beamSeconds, 2) << "2.5 s of firing count two beam seconds";
  EXPECT_EQ(gun->State(), WeaponStates::Using);
  EXPECT_NEAR(1000.0f - alien->CurrentHealth(), 25.0f, 0.5f);
  EXPECT_EQ(reports, (std::vector<float>{10.0f, 10.0f}));
  EXPECT_NEAR(gun->CurrentChargeValue(), 75.0f, 0.5f);
  gun->Use(false);
  // The rest is reported in the frame after the release.
  Frames(1);
  ASSERT_EQ(reports.size(), 3u) << "what the beam dealt since its last report is told when it stops";
  EXPECT_NEAR(Reported(), 1000.0f - alien->CurrentHealth(), 0.5f);
  // The charge left is about 75, above the ready charge of 50, so the gun goes to Ready and not
  // back to Charging.
  EXPECT_EQ(gun->State(), WeaponStates::Ready);
}

TEST_F(ChargeableGunTest, TheBeamDamagesOnlyTheAlienItTouchesThisFrame) {
  Arm();
  auto alien = AlienAt(5.0f);
  // The wall stands at x 3, z 2, beside the line along z to the alien, so it does not block the
  // first half second.
  engine::GameObject::Create("Wall")->AddComponent<physics::BoxCollider>()->SetCenter({3.0f, 0, 2.0f});
  ChargeTo(100.0f);
  gun->Use(true);
  engine->RunFor(0.5);
  const float afterHit = alien->CurrentHealth();
  EXPECT_LT(afterHit, 1000.0f);
  // Half a second has dealt about 5, which is less than a full second of damage to report.
  EXPECT_TRUE(reports.empty());
  // The wall's direction from the gun is atan(3 / 2), about 56.3 degrees from the z axis, so the
  // turned beam meets its centre.
  gun->transform().SetEulerAngles({0, 56.3f, 0});  // turned onto the wall
  Frames(1);
  ASSERT_EQ(reports.size(), 1u) << "leaving the alien reports what it dealt";
  EXPECT_NEAR(reports[0], std::nearbyint(1000.0f - afterHit), 1.0f);
  engine->RunFor(0.5);
  EXPECT_FLOAT_EQ(alien->CurrentHealth(), afterHit) << "no damage through the wall";
  EXPECT_FALSE(gun->HasTarget());
}

TEST_F(ChargeableGunTest, RunningOutStopsTheBeamAtZeroAndRechargesNext) {
  Arm();
  ChargeTo(50.0f);
  gun->Use(true);
  // A charge of 50 at 10 a second lasts 5 s, well inside the limit of 10.
  ASSERT_TRUE(engine->RunUntil([&] { return !gun->IsFiring(); }, 10.0));
  EXPECT_TRUE(log.Contains("[Chargeable] Ran out of Charge"));
  EXPECT_FLOAT_EQ(gun->CurrentChargeValue(), 0.0f);
  // Recharging starts in the frame after the one that ran out, so the charge can be seen at
  // exactly 0 in between.
  Frames(1);
  EXPECT_GT(gun->CurrentChargeValue(), 0.0f);
  EXPECT_EQ(gun->State(), WeaponStates::Charging);
}

TEST_F(ChargeableGunTest, AFrozenGunNeitherFiresNorRecharges) {
  Arm();
  ChargeTo(60.0f);
  gun->Use(true);
  Frames(5);
  EXPECT_TRUE(gun->_beam->gameObject().activeSelf());
  gun->SetAbleToUse(false);
  // The beam goes dark inside SetAbleToUse, with no frame run in between.
  EXPECT_FALSE(gun->_beam->gameObject().activeSelf());
  const float charge = gun->CurrentChargeValue();
  // 30 frames are half a second, in which firing or recharging would each have moved the charge by
  // 5.
  Frames(30);
  EXPECT_FLOAT_EQ(gun->CurrentChargeValue(), charge);
}

TEST_F(ChargeableGunTest, TheStartChargeComesFromTheInstanceRecord) {
  // The record has to be set before the inventory is initialised, and the gun needs its instance
  // id before it asks for the start charge.
  SetRecords({Record("weapon_heatgun", {11, 12}, "ChargeableInstanceProperty", R"("ChargePoints":42)")});
  Inventory().InitializeInventory({Owned("weapon_heatgun", 2)});
  Arm();
  gun->SetWeaponInstanceID(12);
  gun->SetInitChargeAmount();
  // No frame has run since, so recharging has added nothing and the value is the record's own.
  EXPECT_FLOAT_EQ(gun->CurrentChargeValue(), 42.0f);
}

struct RoundCase {
  const char* name;
  float damage;  // per second; one frame of 0.25 s deals a quarter
  float reported;
};

void PrintTo(const RoundCase& c, std::ostream* out) { *out << c.name; }

class Rounding : public ChargeableGunTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(Rounding, HalvesGoToTheEvenNeighbour) {
  engine::EngineConfig config;
  config.frameDelta = 0.25;
  // The longer frame needs a new engine, so the scene, the gun and the alien are all made after
  // the restart.
  Restart(config);
  BootEmpty();
  Arm(GetParam().damage);
  AlienAt(5.0f);
  ChargeTo(100.0f);
  gun->Use(true);
  // One frame of firing deals a quarter of the damage per second. It is too short for a timed
  // report, so the one report comes from the release.
  Frames(1);
  gun->Use(false);
  Frames(1);
  EXPECT_EQ(reports, std::vector<float>{GetParam().reported});
}

// 50 / 4 = 12.5 goes down to 12 and 54 / 4 = 13.5 goes up to 14. Rounding halves up would give 13
// for the first, and cutting the fraction would give 13 for the second. Quarters are exact in
// binary, so these are true ties; 2.75 is the ordinary case.
INSTANTIATE_TEST_SUITE_P(Beam, Rounding,
                         ::testing::Values(RoundCase{"12_5_is_12", 50.0f, 12.0f}, RoundCase{"13_5_is_14", 54.0f, 14.0f},
                                           RoundCase{"2_75_is_3", 11.0f, 3.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
