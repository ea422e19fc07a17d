// The melee swing: one use per tap while idle, the hit test a swing time after the tap, and the
// damage multiplier picked by the oscillating value at that moment.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/Pooling/Factory/VFXFactory.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Weapons/MeleeWeapon.h"
#include "helpers/EngineTest.h"
#include "physics/BoxCollider.h"

namespace {

using namespace game;

// Fixture for the swing tests, built before each test: one knife on the object tagged MainCamera
// and three recorders fed by its events. A test taps with Use, then runs the engine clock past the
// hit and, where needed, the cool-down, and compares the recorders or an alien's health. The
// recorders are connected after SetStats, so they hold what the taps cause and not what the setup
// does.
class MeleeWeaponTest : public EngineTest {
 protected:
  MeleeWeaponTest() {
    BootEmpty();
    auto holder = engine::GameObject::Create("MainCamera");
    holder->SetTag("MainCamera");
    knife = holder->AddComponent<MeleeWeapon>();
    auto item = std::make_shared<MeleeItem>();
    item->Damage = 20.0f;
    item->WeaponRange = 2.0f;
    // The swing time of 0.5 and the cool-down of 1.0 make a cycle of 1.5 seconds, which is the
    // value the swipe event carries. The waits in the tests are these sums plus a small margin, so
    // changing one of these numbers means changing the waits too.
    item->SwingTime = 0.5f;
    item->OscilatingSpeed = 1.0f;
    item->CoolDownTime = 1.0f;
    knife->SetHolder(holder);
    knife->SetStats(item);
    knife->OnStateChanged.Connect([this](WeaponStates s) { states.push_back(s); });
    knife->OnWeaponUsed.Connect([this](const engine::Ref<BaseWeapon>&, bool) { ++uses; });
    knife->OnCoolDownSwipe.Connect([this](float s) { swipes.push_back(s); });
  }
  // The alien component sits on the root and the collider on a child, so a hit on the collider has
  // to be traced up to the root before damage can land. Health starts at 100, which lets a test
  // read the damage as 100 minus what is left.
  engine::Ref<Alien> AlienAt(float z) {
    auto object = engine::GameObject::Create("Alien");
    object->transform().SetPosition({0, 0, z});
    auto alien = object->AddComponent<Alien>();
    alien->MaxHealth(100.0f);
    alien->CurrentHealth(100.0f);
    engine::GameObject::Create("Body", object)->AddComponent<physics::BoxCollider>();
    return alien;
  }

  engine::Ref<MeleeWeapon> knife;
  std::vector<WeaponStates> states;
  std::vector<float> swipes;
  int uses = 0;
};

struct TimingCase {
  const char* name;
  double hitAt;  // seconds of game time at the hit test
  float damage;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name when a test
// fails; without it the struct would be shown as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from the GoogleTest base class, so the parameter is mixed in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class SwingTiming : public MeleeWeaponTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SwingTiming, TheValueAtTheHitPicksTheMultiplier) {
  auto alien = AlienAt(1.5f);
  // The tap must come one swing time before the wanted hit: for a hit at 10.5 the loop stops at
  // 10.0. The 1e-6 absorbs rounding in the summed frame times, which could otherwise delay the tap
  // by a frame and move the oscillating value.
  engine->RunUntil([] { return engine::Time::time() >= GetParam().hitAt - 0.5 - 1e-6; }, 20.0);
  knife->Use();
  // Runs 0.05 past the swing time of 0.5, so the hit test has happened by the time health is read.
  engine->RunFor(0.55);
  EXPECT_FLOAT_EQ(100.0f - alien->CurrentHealth(), GetParam().damage);
}

// Over the second from 10 to 11 the value falls from 1 to 0. With a damage of 20, the value 1
// gives 20 x 1.0 = 20, the value 0.5 gives 20 x 0.75 = 15 and the value 0 gives 20 x 0.5 = 10.
// GoogleTest accepts letters, digits and underscores in these names, hence 0_5 for 0.5.
INSTANTIATE_TEST_SUITE_P(Speed1, SwingTiming,
                         ::testing::Values(TimingCase{"at_10_0_value_1_full", 10.0, 20.0f},
                                           TimingCase{"at_10_5_value_0_5_three_quarters", 10.5, 15.0f},
                                           TimingCase{"at_11_0_value_0_half", 11.0, 10.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

struct BandCase {
  const char* name;
  float value;
  float multiplier;
};

void PrintTo(const BandCase& c, std::ostream* out) { *out << c.name; }

// The multiplier is a static function of the value alone, so these cases need neither an engine
// nor a knife.
class SwingBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(SwingBands, BoundsBelongToTheMiddleBand) {
  EXPECT_FLOAT_EQ(MeleeWeapon::SwingMultiplierOf(GetParam().value), GetParam().multiplier);
}

// Both limits give 0.75. The float 0.66f is slightly larger than the double 0.66, so a comparison
// against a double limit would put it in the upper band and fail the third case.
INSTANTIATE_TEST_SUITE_P(Values, SwingBands,
                         ::testing::Values(BandCase{"just_below_0_33", 0.3299f, 0.5f}, BandCase{"exactly_0_33", 0.33f, 0.75f},
                                           BandCase{"exactly_0_66", 0.66f, 0.75f}, BandCase{"just_above_0_66", 0.6601f, 1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MeleeWeaponTest, AMissStillCountsAndCoolsDownAndASecondTapIsIgnored) {
  knife->Use();
  knife->Use();
  EXPECT_EQ(uses, 1);
  // The swipe is announced at the tap with the length of the whole cycle, 0.5 + 1.0, before any
  // time has passed.
  EXPECT_EQ(swipes, std::vector<float>{1.5f});
  EXPECT_FALSE(knife->CanUse());
  // Ends 0.1 after the 1.5 second cycle. The state list then shows one pass through the cycle, so
  // the ignored tap was not queued for later either.
  engine->RunFor(1.6);
  EXPECT_EQ(states, (std::vector<WeaponStates>{WeaponStates::Using, WeaponStates::CoolDown, WeaponStates::Ready}));
  EXPECT_TRUE(knife->CanUse());
}

TEST_F(MeleeWeaponTest, OnlyAnAlienAtTheRootIsDamaged) {
  auto alien = AlienAt(3.0f);  // beyond the weapon's range of 2
  auto wall = engine::GameObject::Create("Wall");
  // The wall's near face is at 1.5 - 0.1 = 1.4, inside the range of 2, so the swing meets a
  // collider whose root carries no Alien.
  wall->transform().SetPosition({0, 0, 1.5f});
  wall->AddComponent<physics::BoxCollider>()->SetSize({1, 1, 0.2f});
  knife->Use();
  engine->RunFor(0.6);
  EXPECT_FLOAT_EQ(alien->CurrentHealth(), 100.0f);
  EXPECT_EQ(uses, 1);
}

TEST_F(MeleeWeaponTest, TheHitAndTheSwingClipsEventShowTheirEffectsFromThePool) {
  auto pool = engine::GameObject::Create("VFX Factory")->AddComponent<VFXFactory>();
  // With one object stored per key, a count of 0 after an effect means that the single object is
  // out of the pool.
  pool->_poolSize = 1;
  pool->_defaultParent = engine::GameObject::Create("Effects");
  // The lambda captures the type by value because the factory calls it after the loop variable is
  // gone.
  for (const auto type : {PoolableVfxType::HitEffectKnife, PoolableVfxType::MuzzleFlashKnife})
    pool->_objectPrefabs.push_back({{"Vfx" + std::to_string(static_cast<int>(type)), [type](engine::GameObject& root) {
                                       auto vfx = root.AddComponent<PoolableVfx>();
                                       vfx->_particle = root.AddComponent<engine::ParticleSystem>();
                                       vfx->_projectileType = type;
                                     }},
                                    {}});
  // The pool's size, parent and prefabs have to be set before this first frame, in which the
  // factory starts.
  Frames(1);
  knife->_onHitVfxType = PoolableVfxType::HitEffectKnife;
  knife->_muzzleFlashType = PoolableVfxType::MuzzleFlashKnife;
  auto flashAt = engine::GameObject::Create("Feedback", engine::Ref<engine::GameObject>(&knife->gameObject()));
  flashAt->transform().SetLocalPosition({0, 0, 0.4f});
  knife->_feedbackController = flashAt->AddComponent<WeaponFeelBackController>();

  AlienAt(1.5f);
  knife->Use();
  engine->RunFor(0.55);
  EXPECT_EQ(pool->GetCountInThePool(PoolKey::Of(PoolableVfxType::HitEffectKnife)), 0) << "the hit shows its effect";
  // The flash belongs to an event in the swing clip, not to the tap, so the test sends the event
  // by name.
  EXPECT_TRUE(knife->ReceiveClipEvent("OnPlaySwingVisual"));
  EXPECT_EQ(pool->GetCountInThePool(PoolKey::Of(PoolableVfxType::MuzzleFlashKnife)), 0) << "the swing shows its flash";
  // The count shows that a flash was taken but not where it went. The knife is at the origin, so
  // the feedback object's local z of 0.4 is also its world position.
  bool flashAtTheFeedback = false;
  for (const auto& vfx : engine::FindObjectsOfType<PoolableVfx>())
    flashAtTheFeedback |= vfx->_projectileType == PoolableVfxType::MuzzleFlashKnife &&
                          glm::distance(vfx->transform().position(), glm::vec3(0, 0, 0.4f)) < 1e-4f;
  EXPECT_TRUE(flashAtTheFeedback);
}

}  // namespace
