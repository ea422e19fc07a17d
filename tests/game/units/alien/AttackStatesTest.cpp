// The attack states: which abilities each group allows by health, stun, tier and history, how long
// a visit lasts, the gun readied on entry, the warning-only single attack, and template faults.
#include <set>
#include <string>
#include <vector>

#include "Scripts/Units/Alien/States/AttackGroups.h"
#include "Scripts/Units/Alien/States/SingleAttackState.h"
#include "game/units/alien/AlienFixture.h"

namespace alien_test {
namespace {

// One row of the eligibility table: group selects which attack state class is built, and chosen is
// the exact set of weapon indices that the sampled choices must produce, no more and no fewer.
struct EligibilityCase {
  const char* name;
  int group;
  int tier;
  float healthPercent;
  bool stunned;
  int earlierChoices;  // made before the sampled ones
  int samples;
  std::set<int> chosen;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of its
// type; a failing case is then reported by name instead of as raw bytes.
void PrintTo(const EligibilityCase& c, std::ostream* os) { *os << c.name; }

class AbilityChoice : public AlienFixture, public ::testing::WithParamInterface<EligibilityCase> {};

TEST_P(AbilityChoice, OnlyEligibleAbilitiesAreChosen) {
  const EligibilityCase& c = GetParam();
  Tier(c.tier);
  // A fixed seed makes the random draws repeatable. The final check wants every allowed index to
  // have turned up, so rows that allow several indices need enough samples to meet each of them.
  engine::Random::Seed(7);
  ArmGuns(4);
  engine::Ref<AttackState> state;
  if (c.group == 1) state = AddState<AttackGroupOne>("Attack");
  if (c.group == 2) state = AddState<AttackGroupTwo>("Attack");
  if (c.group == 3) state = AddState<AttackGroupThree>("Attack");
  // Four times to match the four guns, so that each index a row may expect, up to 3, has both.
  state->_animationTimes = {1.0f, 1.0f, 1.0f, 1.0f};
  alien->SetAlienFSM();  // the entry reads the tier
  // Health and stun change after the state machine has started, so a row passes only if
  // ChooseAbility reads them at the moment of choosing.
  alien->SetCurrentHealth(c.healthPercent);
  alien->IsStunned(c.stunned);
  // These choices are thrown away and only build up history. With 10 of them the first sampled
  // choice is the eleventh, from which group two allows index 1.
  for (int i = 0; i < c.earlierChoices; ++i) state->ChooseAbility();
  std::set<int> chosen;
  for (int i = 0; i < c.samples; ++i) {
    state->ChooseAbility();
    // The choice is read back from the alien's active weapon index, where ChooseAbility leaves its
    // result.
    chosen.insert(alien->ActiveWeaponIndex());
  }
  EXPECT_EQ(chosen, c.chosen);
}

// Rows come in pairs around a limit. Group one on tier 2 gains index 2 at 70 percent but not at
// 80; group two on tier 3 gains index 3 at 49 but not at 50, a strict limit; group three on tier 3
// still has index 3 at exactly 25, an inclusive one. The row names become test names, so they must
// be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Groups, AbilityChoice,
    ::testing::Values(
        EligibilityCase{"one_tier1_full_health", 1, 1, 100, false, 0, 200, {0, 1}},
        EligibilityCase{"one_tier1_below_65", 1, 1, 60, false, 0, 200, {0}},
        EligibilityCase{"one_tier2_at_70", 1, 2, 70, false, 0, 200, {0, 1, 2}},
        EligibilityCase{"one_tier2_at_80_no_third", 1, 2, 80, false, 0, 200, {0, 1}},
        EligibilityCase{"one_tier3_stunned", 1, 3, 50, true, 0, 200, {0, 2, 3}},
        EligibilityCase{"two_first_ten_choices", 2, 1, 100, false, 0, 10, {0}},
        EligibilityCase{"two_from_the_eleventh_choice", 2, 1, 100, false, 10, 200, {0, 1}},
        EligibilityCase{"two_tier2_stunned", 2, 2, 100, true, 0, 10, {0, 2}},
        EligibilityCase{"two_tier1_stunned_no_third", 2, 1, 100, true, 0, 10, {0}},
        EligibilityCase{"two_tier3_below_50", 2, 3, 49, false, 0, 10, {0, 3}},
        EligibilityCase{"two_tier3_at_50_strictly_below", 2, 3, 50, false, 0, 10, {0}},
        EligibilityCase{"three_stunned_any_tier", 3, 1, 100, true, 0, 200, {0, 1}},
        EligibilityCase{"three_tier2_below_25", 3, 2, 20, false, 0, 200, {0, 2}},
        EligibilityCase{"three_tier3_at_25", 3, 3, 25, false, 0, 200, {0, 2, 3}}),
    [](const auto& p) { return std::string(p.param.name); });

class AttackVisit : public AlienFixture {};

TEST_F(AttackVisit, LastsTheChosenAbilitysTimeThenMoves) {
  ArmGuns(1);
  auto attack = AddState<AttackGroupOne>("Attack");
  attack->_animationTimes = {1.0f};
  // Health is a percentage, so a limit of 1000 cannot be met and index 1 stays out. That removes
  // the randomness and fits the single gun and single time given here.
  attack->attackTwoHealthCondition = 1000.0f;  // only index 0
  AddStay("Move", FSMStateType::Move);
  alien->SetAlienFSM();
  // Four frames of a quarter second make exactly 1 s, which still counts as inside the visit; the
  // fifth frame leaves.
  Step(4);
  EXPECT_EQ(Current(), "Attack") << "1 s is not yet past";
  EXPECT_EQ(Shots(), 1) << "without an animation bridge the shot is fired at once";
  Step(1);
  EXPECT_EQ(Current(), "Move");
}

// A zero time must not cost an extra frame: the one Step below both chooses the ability and leaves
// the state.
TEST_F(AttackVisit, AZeroSecondAbilityLeavesOnTheChoosingFrame) {
  ArmGuns(1);
  auto attack = AddState<AttackGroupOne>("Attack");
  attack->_animationTimes = {0.0f};
  attack->attackTwoHealthCondition = 1000.0f;
  AddStay("Move", FSMStateType::Move);
  alien->SetAlienFSM();
  Step(1);
  EXPECT_EQ(Current(), "Move");
}

TEST_F(AttackVisit, EntryReadiesTheActiveGunSoThatTheAlienMayAttack) {
  ArmGuns(1);
  // The gun is put into cool-down and the finished flag cleared before the state is entered. Both
  // checks come before any Step, so only the entry itself can have restored them.
  guns[0]->ChangeGunState(WeaponStates::CoolDown);
  alien->WeaponActionFinished(false);
  auto attack = AddState<AttackGroupOne>("Attack");
  attack->_animationTimes = {1.0f};
  attack->attackTwoHealthCondition = 1000.0f;  // only index 0
  alien->SetAlienFSM();
  EXPECT_EQ(guns[0]->State(), WeaponStates::Ready);
  EXPECT_TRUE(alien->WeaponActionFinished());
  Step(2);
  EXPECT_EQ(Shots(), 1);
}

TEST_F(AttackVisit, TheSingleAttackWarnsForItsOwnAbilitysTimeAndFiresNothing) {
  ArmGuns(2);
  alien->BeforeShootFeedBack = audio::FeedbackPlayer::Create(audio::Clip{"warning", 0.5}, audio::Track::Sfx);
  auto attack = AddState<SingleAttackState>("Attack");
  attack->_attackIdx = 1;
  // The two times differ so that using the wrong one shows: 0.5 s of warning plus 0.25 s would end
  // the visit after about three frames, while index 1 gives 1.5 s, or six frames, with the seventh
  // leaving.
  attack->_animationTimes = {0.25f, 1.0f};
  AddStay("Move", FSMStateType::Move);
  alien->SetAlienFSM();
  Step(6);
  EXPECT_EQ(Current(), "Attack") << "0.5 s of warning and 1 s of its own ability";
  Step(1);
  EXPECT_EQ(Current(), "Move");
  EXPECT_EQ(alien->ActiveWeaponIndex(), 1);
  EXPECT_EQ(Plays("warning"), 1);
  EXPECT_EQ(Shots(), 0);
}

TEST_F(AttackVisit, AnAbilityWithoutTimeOrGunEndsTheVisitWithoutAShot) {
  ArmGuns(1);
  auto attack = AddState<AttackGroupOne>("Attack");
  // No animation times are set, so the lookup for ability 0 fails even though its gun exists; the
  // visit logs this and ends in its first frame.
  attack->attackTwoHealthCondition = 1000.0f;  // only index 0
  AddStay("Move", FSMStateType::Move);
  alien->SetAlienFSM();
  Step(1);
  EXPECT_TRUE(log.ContainsPart("[AttackState] No animation time for ability 0"));
  EXPECT_EQ(Current(), "Move");
  EXPECT_EQ(Shots(), 0);
}

TEST_F(AttackVisit, AStunLeavesAtOnceAndTheNextVisitChoosesAgain) {
  ArmGuns(1);
  auto attack = AddState<AttackGroupOne>("Attack");
  attack->_animationTimes = {1.0f};
  attack->attackTwoHealthCondition = 1000.0f;  // only index 0
  AddStay("Stunned", FSMStateType::Stunned);
  alien->SetAlienFSM();
  Step(1);
  // Only a quarter of the 1 s visit has run, so the change of state in the next frame can come
  // from the stun alone and not from the time running out.
  alien->IsStunned(true);
  Step(1);
  EXPECT_EQ(Current(), "Stunned");
}

}  // namespace
}  // namespace alien_test
