// Typed damage: super-effectiveness from the title data's setup, the damage it does once, and the
// status effect a hit rolls by its thresholds.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/Units/Combat/DamageModifiersHandler.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;
using D = DamageType;
using S = StatusEffectType;

// The handler finds its type table in the title data of a ServerData component, so the fixture
// boots an empty scene and fills one in. Each key is an attacking type and its list holds the
// types it beats. The order inside those lists matters to several cases below, so reordering an
// entry can change an expected result.
class DamageModifiersTest : public EngineTest {
 protected:
  DamageModifiersTest() {
    BootEmpty();
    auto mirror = engine::GameObject::Create("LocalDataStorage")->AddComponent<ServerData>();
    DamageTypesSetupTitleData setup;
    setup.SuperEffectivenessMult = 2.0f;
    // None stands before Water in Plant's list, and a_none_found_first_does_not_count relies on
    // it: the first match is None, which earns no multiplier.
    setup.DamageTypesSetup = std::map<D, std::vector<D>>{
        {D::Fire, {D::Plant, D::Steel}}, {D::Water, {D::Fire}}, {D::Plant, {D::None, D::Water}}, {D::Toxic, {}}};
    setup.StatusEffects = std::map<D, std::vector<S>>{{D::Fire, {S::Burn, S::Dry}}, {D::Water, {S::Wet}}};
    mirror->Title.DamageTypesTitleData = setup;
  }
};

struct HitCase {
  const char* name;
  std::vector<D> source;
  std::vector<D> target;
  StatusEffectThresholds effects;
  bool superEffective;
  float damage;  // of 10
  S status;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class TypedHits : public DamageModifiersTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TypedHits, FollowTheSetup) {
  const HitCase& c = GetParam();
  // The call gets copies, so c stays untouched as the value to compare them with afterwards.
  const auto source = c.source;
  const auto target = c.target;
  const DamageModified hit = DamageModifiersHandler::DetermineSupereffectiveness(10.0f, source, target, c.effects);
  EXPECT_EQ(hit.IsSupereffective, c.superEffective);
  EXPECT_FLOAT_EQ(hit.FinalDamage, c.damage);
  EXPECT_EQ(hit.StatusEffect, c.status);
  EXPECT_EQ(source, c.source) << "the caller's lists stay as they were";
  EXPECT_EQ(target, c.target);
}

// In the two-type case Fire beats Plant and Water beats Fire, yet 10 becomes 20 and not 40. A draw
// applies an effect when it reaches the threshold, so 0 lets every draw through and 1 lets none.
// With Burn at 1 and Dry at 0, Burn is picked, its roll fails and Dry is not tried. GoogleTest
// takes the test names from the name field, so names must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Hits, TypedHits,
    ::testing::Values(HitCase{"no_types", {}, {D::Plant}, {}, false, 10.0f, S::None},
                      HitCase{"only_none", {D::None}, {D::None}, {{S::Burn, 0.0f}}, false, 10.0f, S::None},
                      HitCase{"not_effective", {D::Fire}, {D::Water}, {{S::Burn, 0.0f}}, false, 10.0f, S::None},
                      HitCase{"super_effective_without_effects", {D::Fire}, {D::Steel}, {}, true, 20.0f, S::None},
                      HitCase{"two_super_effective_types_multiply_once", {D::Fire, D::Water}, {D::Plant, D::Fire}, {},
                              true, 20.0f, S::None},
                      HitCase{"a_none_found_first_does_not_count", {D::Plant}, {D::None, D::Water}, {}, false, 10.0f,
                              S::None},
                      HitCase{"threshold_0_always_applies", {D::Fire}, {D::Plant}, {{S::Burn, 0.0f}}, true, 20.0f,
                              S::Burn},
                      HitCase{"threshold_1_never_applies", {D::Fire}, {D::Plant}, {{S::Burn, 1.0f}}, true, 20.0f,
                              S::None},
                      HitCase{"the_first_carried_effect_of_the_list", {D::Fire}, {D::Plant},
                              {{S::Dry, 0.0f}, {S::Wet, 0.0f}}, true, 20.0f, S::Dry},
                      HitCase{"only_that_effect_is_rolled", {D::Fire}, {D::Plant}, {{S::Burn, 1.0f}, {S::Dry, 0.0f}},
                              true, 20.0f, S::None},
                      HitCase{"a_type_without_setup", {D::Light}, {D::Plant}, {}, false, 10.0f, S::None}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DamageModifiersTest, AStatusRollWithoutTypesTakesTheFirstEffectThatSucceeds) {
  EXPECT_EQ(DamageModifiersHandler::DetermineStatusEffect({}), S::None);
  EXPECT_EQ(DamageModifiersHandler::DetermineStatusEffect({{S::Poison, 1.0f}}), S::None);
  // Without a damage type a failed roll moves on to the next effect: Poison fails at 1, then Fear
  // succeeds at 0.
  EXPECT_EQ(DamageModifiersHandler::DetermineStatusEffect({{S::Poison, 1.0f}, {S::Fear, 0.0f}}), S::Fear);
  int applied = 0;
  for (int i = 0; i < 1000; ++i)
    applied += DamageModifiersHandler::ComputeStatusEffectProbability(S::Sleep, 0.75f) == S::Sleep ? 1 : 0;
  // The expected count is 1000 * 0.25 = 250 with a standard deviation near 13.7, so the margin of
  // 60 is more than four deviations and a chance failure is very rare.
  EXPECT_NEAR(applied, 250, 60) << "a draw at or above 0.75 a quarter of the time";
  EXPECT_EQ(DamageModifiersHandler::CheckSuperEffectivity(D::Fire, {D::Steel, D::Plant}), D::Plant)
      << "the setup's order decides";
}

// A plain TEST creates no ServerData. Fire against Plant, worth 20 with the fixture's table, stays
// at 10.
TEST(DamageModifiersWithoutTitleData, NothingIsSuperEffective) {
  engine::Engine run;
  const DamageModified hit = DamageModifiersHandler::DetermineSupereffectiveness(10.0f, {D::Fire}, {D::Plant}, {});
  EXPECT_FALSE(hit.IsSupereffective);
  EXPECT_FLOAT_EQ(hit.FinalDamage, 10.0f);
}

}  // namespace
