// The alien's state machine: how long the timed states last, the priority of the checks every
// state runs, the web and the stun ending outside the machine, the brain switched off, and the
// turn in steps towards the target.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Units/Alien/States/EnterState.h"
#include "Scripts/Units/Alien/States/FinalStates.h"
#include "Scripts/Units/Alien/States/IdleRotationState.h"
#include "Scripts/Units/Alien/States/IdleState.h"
#include "Scripts/Units/Alien/States/StunnedState.h"
#include "Scripts/Units/Alien/States/TryCatchState.h"
#include "game/units/alien/AlienFixture.h"

namespace alien_test {
namespace {

// Runs the brain with only the states a test names and reads the current one back by its object's
// name. A test adds its states, calls SetAlienFSM to enter the first one added, and then steps
// frames of 0.25 s. Stay states stand in for destinations: they never ask to leave, so the brain
// rests where a transition led.
class AlienBrain : public AlienFixture {};

enum class First { Enter, Idle, Stunned };

// Times are counted in frames: 8 x 0.25 s is the 2 s of the enter state, 4 frames are 1 s and 24
// are 6 s.
struct BrainTimingCase {
  const char* name;
  First first;
  int framesStaying;  // quarter seconds
  const char* next;
};

void PrintTo(const BrainTimingCase& c, std::ostream* os) { *os << c.name; }

class StateTimings : public AlienFixture, public ::testing::WithParamInterface<BrainTimingCase> {};

// Steps to one frame before the limit and then over it. For the enter state, 7 frames make 1.75 s
// and it stays; the eighth makes 2.0 s and it leaves.
TEST_P(StateTimings, LeaveOnTheFirstFrameTheTimeIsReached) {
  const BrainTimingCase& c = GetParam();
  int stunOvers = 0;
  alien->OnStunOver.Connect([&] { ++stunOvers; });
  if (c.first == First::Enter) AddState<EnterState>("Enter");
  if (c.first == First::Idle) AddState<IdleState>("Idle");
  if (c.first == First::Stunned) {
    AddState<StunnedState>("Stunned");
    // Stunned before the brain starts, so the state finds the stun in place when it is entered.
    alien->Stun();
  }
  // Move and Attack are both present in each case, so the next state is the one chosen by the
  // state under test and not the only one available.
  AddStay("Move", FSMStateType::Move);
  AddStay("Attack", FSMStateType::Attack);
  alien->SetAlienFSM();
  const std::string first = Current();
  Step(c.framesStaying - 1);
  EXPECT_EQ(Current(), first);
  Step(1);
  if (c.first == First::Stunned) {
    EXPECT_EQ(stunOvers, 1) << "the stun is asked to end once, after 6 s";
    Step(1);  // without a bridge the stun ends with the request; the next frame moves on
  }
  EXPECT_EQ(Current(), c.next);
}

INSTANTIATE_TEST_SUITE_P(Brain, StateTimings,
                         ::testing::Values(BrainTimingCase{"enter_2s_then_move", First::Enter, 8, "Move"},
                                           BrainTimingCase{"idle_1s_then_attack", First::Idle, 4, "Attack"},
                                           BrainTimingCase{"stunned_6s_then_move", First::Stunned, 24, "Move"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The three flags may be set together; the row then tells which of them wins.
struct PriorityCase {
  const char* name;
  const char* state;  // "IdleRotation", "Idle" or "Enter"
  bool dead, web, stunned;
  std::vector<FSMStateType> missing;  // kinds the brain does not hold
  const char* next;
};

void PrintTo(const PriorityCase& c, std::ostream* os) { *os << c.name; }

class CheckPriorities : public AlienFixture, public ::testing::WithParamInterface<PriorityCase> {};

// Starts the brain, sets the flags and runs a single frame, so the result is the first decision
// made with all the flags in view.
TEST_P(CheckPriorities, DeadThenWebThenStunThenTheStatesOwnRule) {
  const PriorityCase& c = GetParam();
  const std::string state = c.state;
  if (state == "IdleRotation") AddState<IdleRotationState>(state);
  if (state == "Idle") AddState<IdleState>(state);
  if (state == "Enter") AddState<EnterState>(state);
  // Kinds listed as missing are left out of the brain, which shows whether a check without its
  // state falls through to the next one.
  auto holds = [&](FSMStateType type) {
    for (FSMStateType m : c.missing)
      if (m == type) return false;
    return true;
  };
  if (holds(FSMStateType::Death)) AddState<DeathState>("Death");
  if (holds(FSMStateType::TryCatch)) AddStay("TryCatch", FSMStateType::TryCatch);
  if (holds(FSMStateType::Stunned)) AddStay("Stunned", FSMStateType::Stunned);
  AddStay("Attack", FSMStateType::Attack);
  AddStay("Move", FSMStateType::Move);
  alien->SetAlienFSM();
  alien->IsDead(c.dead);
  alien->IsInWeb(c.web);
  alien->IsStunned(c.stunned);
  Step();
  EXPECT_EQ(Current(), c.next);
}

// Rows that expect their own starting state show a check that is skipped or has nowhere to go. For
// Idle the stunned state is present and still not taken; for Enter even death waits.
INSTANTIATE_TEST_SUITE_P(
    Brain, CheckPriorities,
    ::testing::Values(
        PriorityCase{"death_first", "IdleRotation", true, true, true, {}, "Death"},
        PriorityCase{"web_before_stun", "IdleRotation", false, true, true, {}, "TryCatch"},
        PriorityCase{"stun", "IdleRotation", false, false, true, {}, "Stunned"},
        PriorityCase{"a_missing_death_state_falls_to_the_web", "IdleRotation", true, true, false,
                     {FSMStateType::Death}, "TryCatch"},
        PriorityCase{"no_stunned_state_ignores_the_stun", "IdleRotation", false, false, true,
                     {FSMStateType::Stunned}, "IdleRotation"},
        PriorityCase{"idle_leaves_the_stun_to_the_next_state", "Idle", false, false, true, {}, "Idle"},
        PriorityCase{"idle_checks_the_web", "Idle", false, true, false, {}, "TryCatch"},
        PriorityCase{"enter_checks_nothing", "Enter", true, true, true, {}, "Enter"}),
    [](const auto& p) { return std::string(p.param.name); });

// Holds the break-free's completion as the bridge would, until the test ends the clip.
struct BreakFree : engine::Component {
  int calls = 0;
  std::function<void()> finish;
  // Keeps the callback without calling it, so the alien stays in the web for as long as the test
  // likes.
  void Break(std::function<void()> done) {
    ++calls;
    finish = std::move(done);
  }
};

// With a time of 1 s, three frames bring no break and the fourth brings it. Eight more frames,
// twice that time, must not ask again while the first request is still open.
TEST_F(AlienBrain, AWebIsBrokenOnceAfterItsTimeAndTheAlienMovesOnWhenFree) {
  auto web = AddState<TryCatchState>("TryCatch");
  web->_animTime = 1.0f;
  AddStay("Move", FSMStateType::Move);
  AddState<CaughtState>("Caught");
  auto listener = engine::GameObject::Create("Bridge")->AddComponent<BreakFree>();
  alien->OnBreakWeb.Add(listener.Get(), &BreakFree::Break);
  alien->SetAlienFSM();
  alien->TryCatch(0.0f);
  Step(3);
  EXPECT_EQ(listener->calls, 0);
  Step(1);
  EXPECT_EQ(listener->calls, 1);
  Step(8);
  EXPECT_EQ(listener->calls, 1) << "once per web";
  EXPECT_EQ(Current(), "TryCatch") << "held until the break-free clip ends";
  listener->finish();
  Step(1);
  EXPECT_EQ(Current(), "Move");
}

TEST_F(AlienBrain, ACaughtAlienIsNeverFreed) {
  AddState<TryCatchState>("TryCatch");
  AddStay("Move", FSMStateType::Move);
  auto listener = engine::GameObject::Create("Bridge")->AddComponent<BreakFree>();
  alien->OnBreakWeb.Add(listener.Get(), &BreakFree::Break);
  alien->SetAlienFSM();
  // A chance of 1 makes the catch certain.
  alien->TryCatch(1.0f);
  Step(40);
  EXPECT_EQ(listener->calls, 0) << "no break-free, also without a Caught state";
  EXPECT_TRUE(alien->IsInWeb());
  // Added while the brain is running and entered on the next frame, so the states are looked up
  // when needed and not just at the start.
  AddState<CaughtState>("Caught");
  Step(1);
  EXPECT_EQ(Current(), "Caught");
  Step(40);
  EXPECT_EQ(Current(), "Caught");
}

// The web takes over from the stun: the flag is cleared on leaving the state, but OnStunOver stays
// silent, so its listeners do not take this for a stun that ran its course.
TEST_F(AlienBrain, AWebOnAStunnedAlienLeavesTheStunWithoutUnstun) {
  AddState<StunnedState>("Stunned");
  AddStay("TryCatch", FSMStateType::TryCatch);
  AddStay("Move", FSMStateType::Move);
  int stunOvers = 0;
  alien->OnStunOver.Connect([&] { ++stunOvers; });
  alien->Stun();
  alien->SetAlienFSM();
  Step(2);
  alien->TryCatch(0.0f);
  Step(1);
  EXPECT_EQ(Current(), "TryCatch");
  EXPECT_FALSE(alien->IsStunned());
  EXPECT_EQ(stunOvers, 0);
}

// The second SetAlienFSM asks for the state that is already current. That costs it one exit, with
// no second entry and no second line in the log.
TEST_F(AlienBrain, ChangingToTheCurrentStateOnlyExitsIt) {
  auto first = AddStay("First", FSMStateType::Idle);
  alien->SetAlienFSM();
  alien->SetAlienFSM();
  EXPECT_EQ(first->entries, 1);
  EXPECT_EQ(first->exits, 1);
  EXPECT_EQ(states->names, (std::vector<std::string>{"First"}));
}

TEST_F(AlienBrain, TheTargetsDeathTurnsTheBrainOff) {
  AddState<EnterState>("Enter");
  AddStay("Move", FSMStateType::Move);
  alien->SetAlienFSM();
  // Exactly the player's full health, so this one hit kills it. No frame has run yet, so the enter
  // state has used none of its 2 s.
  player->TakeDamage(100.0f);
  Step(20);
  EXPECT_EQ(Current(), "Enter") << "a disabled controller runs no state";
  // After 20 idle frames the full 8 are still needed, which shows that time spent switched off
  // does not count.
  brain->SetBrainActivity(true);
  Step(8);
  EXPECT_EQ(Current(), "Move") << "its 2 s run from where they stopped";
}

// The brain holds no states, so index 3 points at nothing. Current returns "-" when the controller
// has no state.
TEST_F(AlienBrain, ABrainWithoutItsFirstStateSaysSoAndStaysIdle) {
  brain->_initState = 3;
  alien->SetAlienFSM();
  EXPECT_TRUE(log.ContainsPart("[FSMBrain] No first state at index 3"));
  Step(2);
  EXPECT_EQ(Current(), "-");
}

// Turns go in steps of 30 degrees, so the final yaw is a multiple of 30 and may stop short of the
// target: 65 ends at 60, with the remaining 5 inside the tolerance.
struct TurnCase {
  const char* name;
  float targetYaw;    // degrees, clockwise from +z seen from above
  float expectedYaw;  // in (-180, 180]
  std::vector<RotationDir> animation;  // one per step, then None
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class StepTurns : public AlienFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(StepTurns, AWholeNumberOfStepsWithinTheTolerance) {
  const TurnCase& c = GetParam();
  std::vector<RotationDir> heard;
  alien->OnUpdateRotationDirection.Connect([&](RotationDir dir) { heard.push_back(dir); });
  const float yaw = glm::radians(c.targetYaw);
  // Puts the target 5 units away at the wanted yaw: 0 degrees lies along +z, and 90 degrees would
  // give (5, 0, 0).
  player->transform().SetPosition({5.0f * std::sin(yaw), 0.0f, 5.0f * std::cos(yaw)});
  auto turn = AddState<IdleRotationState>("IdleRotation");
  // Keeps the case to the turn alone, with no attack to follow it.
  turn->IsAbleToAttack = false;
  alien->SetAlienFSM();
  // Far longer than the three steps of the longest case, so a turn that went on past its end would
  // show in the yaw or in the list of directions.
  Step(40);  // 10 s: every step is 1 s
  float finalYaw = alien->transform().eulerAngles().y;
  // Brings the angle into the range of expectedYaw: a left turn read as 300 becomes -60.
  if (finalYaw > 180.0f) finalYaw -= 360.0f;
  EXPECT_NEAR(finalYaw, c.expectedYaw, 0.01f);
  EXPECT_EQ(heard, c.animation);
}

// The target at 20 degrees expects an empty list: without a turn not even None is sent.
INSTANTIATE_TEST_SUITE_P(
    Brain, StepTurns,
    ::testing::Values(TurnCase{"65_right_two_steps", 65.0f, 60.0f, {RotationDir::Right, RotationDir::Right, RotationDir::None}},
                      TurnCase{"100_right_three_steps", 100.0f, 90.0f,
                               {RotationDir::Right, RotationDir::Right, RotationDir::Right, RotationDir::None}},
                      TurnCase{"65_left_two_steps", -65.0f, -60.0f, {RotationDir::Left, RotationDir::Left, RotationDir::None}},
                      TurnCase{"below_the_tolerance_no_turn", 20.0f, 0.0f, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// The warning starts on the first frame, and 2 s are 8 frames more, so the ninth frame is the last
// one in this state and the tenth moves on.
TEST_F(AlienBrain, TheDummyWarningPlaysOnceAVisitAndThenTheAlienAttacks) {
  auto turn = AddState<IdleRotationState>("IdleRotation");
  turn->PlayDummyAttack = true;
  turn->_dummyBeforeAttackFB = audio::FeedbackPlayer::Create(audio::Clip{"warn", 0.5}, audio::Track::Sfx);
  AddStay("Attack", FSMStateType::Attack);
  alien->SetAlienFSM();
  Step(9);
  EXPECT_EQ(Current(), "IdleRotation") << "the warning and its delay last 2 s from the first frame";
  Step(1);
  EXPECT_EQ(Current(), "Attack");
  EXPECT_EQ(Plays("warn"), 1);
}

}  // namespace
}  // namespace alien_test
