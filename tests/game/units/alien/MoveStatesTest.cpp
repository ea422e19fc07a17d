// The move states: tier one's strafe and its timing, tier two's move count after and without damage,
// its probe choices and the close-in rule, and tier three's checks.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Misc/Helper.h"
#include "Scripts/Units/Alien/States/FinalStates.h"
#include "Scripts/Units/Alien/States/TierOneMoveState.h"
#include "Scripts/Units/Alien/States/TierThreeMoveState.h"
#include "Scripts/Units/Alien/States/TierTwoMoveState.h"
#include "game/units/alien/AlienFixture.h"
#include "physics/BoxCollider.h"

namespace alien_test {
namespace {

// The layer the test walls stand on. AddTierTwo builds its probe mask from the same number, so the
// two must change together.
constexpr int kWalls = 17;

// An attack that is over at once, so that the alien moves again.
class BounceState : public FSMBaseState {
 public:
  BounceState() { StateType = FSMStateType::Attack; }
  void OnEnter() override {}
  // Hands control straight back to the move state. Because StateType is Attack, the move states
  // accept this class as the attack they look for.
  engine::Ref<FSMBaseState> ExecuteState() override { return StateOf(FSMStateType::Move); }
  void OnExit() override {}
};

class MoveStates : public AlienFixture {
 protected:
  void Wall(const glm::vec3& at, const glm::vec3& size) {
    auto wall = engine::GameObject::Create("Wall");
    wall->SetLayer(kWalls);
    wall->transform().SetPosition(at);
    wall->AddComponent<physics::BoxCollider>()->SetSize(size);
  }
  // Without this mask the probes would have no reason to notice the walls built by Wall; LayerBit
  // turns the layer number into the mask form.
  engine::Ref<TierTwoMoveState> AddTierTwo() {
    auto move = AddState<TierTwoMoveState>("Move");
    move->_environmentLayer = physics::LayerBit(kWalls);
    return move;
  }
  float X() const { return alien->transform().position().x; }
};

struct StrafeCase {
  const char* name;
  double seconds;
  float x;  // the alien starts at 0 facing +z: its left is -x
};

void PrintTo(const StrafeCase& c, std::ostream* os) { *os << c.name; }

class TierOneStrafe : public MoveStates, public ::testing::WithParamInterface<StrafeCase> {};

TEST_P(TierOneStrafe, WalksToTheLeftPointThenStrafesOneUnitEachSide) {
  AddState<TierOneMoveState>("Move");
  AddStay("Attack", FSMStateType::Attack);
  alien->SetAlienFSM();
  // The cast drops fractions, so case times must be multiples of the quarter-second frame.
  Step(static_cast<int>(GetParam().seconds / kFrame));
  EXPECT_NEAR(X(), GetParam().x, 1e-4f);
  EXPECT_EQ(Current(), "Move");
}

// The pace is one unit per second: -1 after 1 s, then two units across to +1 at 3 s, and back to
// 0.5 at 3.5 s. Every time lies under the 4 s visit, so the alien is still in Move when it is
// checked.
INSTANTIATE_TEST_SUITE_P(Legs, TierOneStrafe,
                         ::testing::Values(StrafeCase{"half_way_to_the_left", 0.5, -0.5f},
                                           StrafeCase{"at_the_left_point", 1.0, -1.0f},
                                           StrafeCase{"crossing_the_middle", 2.0, 0.0f},
                                           StrafeCase{"at_the_right_point", 3.0, 1.0f},
                                           StrafeCase{"on_the_way_back", 3.5, 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MoveStates, TierOneLastsFourSecondsIgnoresStunsAndGoesOnFromWhereItStands) {
  std::vector<float> blend;
  alien->OnUpdateBlendTree.Connect([&](float x, float) { blend.push_back(x); });
  AddState<TierOneMoveState>("Move");
  AddState<BounceState>("Attack");
  alien->SetAlienFSM();
  alien->IsStunned(true);
  Step(15);
  EXPECT_EQ(Current(), "Move") << "stunned, and 3.75 s in";
  ASSERT_FALSE(blend.empty());
  EXPECT_NEAR(blend.front(), -0.1f, 1e-5f) << "the first ramp heads left";
  for (const float x : blend) EXPECT_LE(std::abs(x), 1.0f + 1e-5f);
  // At 3.75 s the alien is 0.75 s on its way back from the right point, at about 0.25. Over the
  // next three frames, with the attack in between, it may end only a quarter unit further left; a
  // restart from a fixed position would show as a larger change.
  const float before = X();
  Step(2);
  EXPECT_EQ(states->names, (std::vector<std::string>{"Move", "Attack", "Move"})) << "4 s, then the attack";
  Step(1);
  EXPECT_NEAR(X(), before - 0.25f, 1e-4f) << "the next visit walks on to the left point, no jump";
}

TEST_F(MoveStates, TierTwoMakesThreeMovesAfterBeingHurtAndOneOtherwise) {
  player->transform().SetPosition({0.0f, 0.0f, 3.0f});
  auto move = AddTierTwo();
  // With both side odds at zero no random draw picks a side, so the run repeats exactly.
  move->_alienMovesLeftPercent = 0.0f;
  move->_alienMovesRightPercent = 0.0f;
  AddState<BounceState>("Attack");
  // One counter per visit to Move, starting with the first. A blend other than zero counts as one
  // move, and each entry into Attack opens the next counter.
  std::vector<int> movesPerVisit{0};
  alien->OnUpdateBlendTree.Connect([&](float x, float y) {
    if (x != 0.0f || y != 0.0f) ++movesPerVisit.back();
  });
  // The event may carry no state, hence the null check before the type is read.
  controller->OnStateChanged.Connect([&](const engine::Ref<FSMBaseState>& state) {
    if (state && state->StateType == FSMStateType::Attack) movesPerVisit.push_back(0);
  });
  alien->SetAlienFSM();
  // Three counters mean that two attacks are over and the third visit has begun, which is when the
  // hit below lands. Waiting for five lets the fourth visit finish; the fifth counter is then
  // still 0.
  ASSERT_TRUE(engine->RunUntil([&] { return movesPerVisit.size() == 3; }, 120.0));
  alien->TakeDamage(10.0f);
  ASSERT_TRUE(engine->RunUntil([&] { return movesPerVisit.size() == 5; }, 120.0));
  // The first visit counts as after damage; the hit lands in the third, so the fourth makes three.
  EXPECT_EQ(movesPerVisit, (std::vector<int>{3, 1, 1, 3, 0}));
}

// One layout with the move it must lead to. An empty choice means that none of the three move
// lines may be logged and the alien must stay where it is.
struct ProbeCase {
  const char* name;
  glm::vec3 target;
  std::vector<glm::vec3> walls;  // thin boxes standing at these points
  float leftOdds, rightOdds, forwardDistance;
  const char* choice;             // the log line of the move
  glm::vec3 after;                // where the move ends
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class ProbeChoices : public MoveStates, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeChoices, FirstRuleThatAppliesDecides) {
  const ProbeCase& c = GetParam();
  player->transform().SetPosition(c.target);
  for (const glm::vec3& at : c.walls) Wall(at, {0.2f, 2.0f, 0.2f});
  auto move = AddTierTwo();
  move->_alienMovesLeftPercent = c.leftOdds;
  move->_alienMovesRightPercent = c.rightOdds;
  move->_forwardMoveDistance = c.forwardDistance;
  std::optional<glm::vec3> firstMoveEnd;
  // A zero blend marks the end of a move. Only the first end is kept, since the alien may already
  // have begun another move when the 3 s are up. The boxed-in case needs this report too, or the
  // assertion below fails.
  alien->OnUpdateBlendTree.Connect([&](float x, float y) {
    if (x == 0.0f && y == 0.0f && !firstMoveEnd) firstMoveEnd = alien->transform().position();
  });
  alien->SetAlienFSM();
  Step(12);  // 3 s: one move of at most 1.83 s
  const std::string choice = c.choice;
  if (choice.empty()) {
    EXPECT_FALSE(log.ContainsPart("[Alien Move] forward") || log.ContainsPart("[Alien Move] left") ||
                 log.ContainsPart("[Alien Move] right"));
  } else {
    EXPECT_TRUE(log.Contains(choice)) << choice;
  }
  ASSERT_TRUE(firstMoveEnd);
  EXPECT_NEAR(glm::distance(*firstMoveEnd, c.after), 0.0f, 1e-3f);
}

// The rules in order: forward if the target is far enough (8 units with a step of 2, but not 6),
// then the left odds, then the right odds, then the side nearer to the target, with a tie going
// left. In left_odds_first the target lies to the right and both odds are 1, yet left wins because
// it is drawn first. In the last row the wall at 3 lies beyond a step of 2 but inside the step of
// 4, so the probe must use the configured distance.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProbeChoices,
    ::testing::Values(
        ProbeCase{"forward_when_far", {0, 0, 8}, {}, 0, 0, 2, "[Alien Move] forward", {0, 0, 2}},
        ProbeCase{"no_forward_when_near_the_nearer_side", {0, 0, 6}, {}, 0, 0, 2, "[Alien Move] left", {-2, 0, 0}},
        ProbeCase{"left_odds_first", {0.5f, 0, 6}, {}, 1, 1, 2, "[Alien Move] left", {-2, 0, 0}},
        ProbeCase{"right_odds_before_the_nearer_side", {0, 0, 6}, {}, 0, 1, 2, "[Alien Move] right", {2, 0, 0}},
        ProbeCase{"right_when_it_is_nearer", {1, 0, 6}, {}, 0, 0, 2, "[Alien Move] right", {2, 0, 0}},
        ProbeCase{"right_when_left_is_blocked", {0, 0, 6}, {{-1.5f, 0.5f, 0}}, 0, 0, 2, "[Alien Move] right", {2, 0, 0}},
        ProbeCase{"nowhere_when_boxed_in", {0, 0, 8}, {{-1.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, {0, 0.5f, 1.5f}}, 1, 1, 2, "",
                  {0, 0, 0}},
        ProbeCase{"the_forward_probe_reaches_the_forward_move", {0, 0, 10}, {{0, 0.5f, 3}}, 0, 0, 4,
                  "[Alien Move] left", {-2, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MoveStates, TheProbesAreLogged) {
  // The only wall stands on the left, inside the reach of the side probe, so exactly one of the
  // three answers is False.
  Wall({-1.5f, 0.5f, 0.0f}, {0.2f, 2.0f, 0.2f});
  player->transform().SetPosition({0.0f, 0.0f, 6.0f});
  AddTierTwo();
  alien->SetAlienFSM();
  Step(1);
  EXPECT_TRUE(log.Contains("[Alien Move] canMoveForward True canMoveRight True canMoveLeft False"));
}

struct CloseInCase {
  const char* name;
  glm::vec3 target;
};

void PrintTo(const CloseInCase& c, std::ostream* os) { *os << c.name; }

class CloseIn : public MoveStates, public ::testing::WithParamInterface<CloseInCase> {};

TEST_P(CloseIn, AttacksOnlyFacingWithinTheStepAndNearerThanSeven) {
  player->transform().SetPosition(GetParam().target);
  auto move = AddTierTwo();
  move->_numberOfMovesPlayerActive = {1, 1};
  AddStay("Attack", FSMStateType::Attack);
  // Start values that fail both checks, so a handler that records nothing cannot pass.
  float angle = 999.0f, distance = 999.0f;
  // Angle and distance are taken at the very change to Attack, so they describe the position on
  // which the move state decided.
  controller->OnStateChanged.Connect([&](const engine::Ref<FSMBaseState>& state) {
    if (!state || state->StateType != FSMStateType::Attack) return;
    angle = Helper::DetermineRotationDirection(player->transform(), alien->transform(), 30.0f).second;
    distance = glm::distance(alien->transform().position(), player->transform().position());
  });
  alien->SetAlienFSM();
  ASSERT_TRUE(engine->RunUntil([&] { return Current() == "Attack"; }, 60.0));
  EXPECT_LT(std::abs(angle), 30.0f);
  EXPECT_LT(distance, 7.0f);
}

// Each row but the first breaks a condition at the start: the target behind is near but needs
// turning; {6, 0, 10} is about 11.7 units off at 31 degrees, just past the limit; {-12, 0, 3} is
// about 12.4 off at 76 degrees to the left. The alien has to turn or walk before it may attack.
INSTANTIATE_TEST_SUITE_P(Targets, CloseIn,
                         ::testing::Values(CloseInCase{"near_and_ahead", {0, 0, 4}},
                                           CloseInCase{"behind", {0, 0, -5}},
                                           CloseInCase{"far_and_to_the_right", {6, 0, 10}},
                                           CloseInCase{"far_to_the_left", {-12, 0, 3}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MoveStates, TierTwoTurnsTowardsATargetOneHundredDegreesRightInThreeSteps) {
  const float yaw = glm::radians(100.0f);
  // Yaw 0 faces +z, so sine gives x and cosine gives z; the target stands 5 units away, slightly
  // behind the right shoulder.
  player->transform().SetPosition({5.0f * std::sin(yaw), 0.0f, 5.0f * std::cos(yaw)});
  AddTierTwo();
  alien->SetAlienFSM();
  Step(13);  // three 1 s steps and the frame that starts the first
  float facing = alien->transform().eulerAngles().y;
  // Three steps of 30 degrees give 90. The remaining 10 are within one step, so the alien does not
  // turn further.
  EXPECT_NEAR(facing, 90.0f, 0.01f);
}

struct TierThreeCase {
  const char* name;
  bool dead, web, stunned;
  const char* next;
};

void PrintTo(const TierThreeCase& c, std::ostream* os) { *os << c.name; }

class TierThreeChecks : public MoveStates, public ::testing::WithParamInterface<TierThreeCase> {};

TEST_P(TierThreeChecks, RunTheCommonChecksThenAttack) {
  const TierThreeCase& c = GetParam();
  AddState<TierThreeMoveState>("Move");
  AddStay("Attack", FSMStateType::Attack);
  AddStay("TryCatch", FSMStateType::TryCatch);
  AddStay("Stunned", FSMStateType::Stunned);
  AddState<DeathState>("Death");
  alien->SetAlienFSM();
  // The flags are set after the move state has been entered, so its first executed frame is what
  // has to notice them.
  alien->IsDead(c.dead);
  alien->IsInWeb(c.web);
  alien->IsStunned(c.stunned);
  Step(1);
  EXPECT_EQ(Current(), c.next);
}

// Rows with two flags fix the order of the checks: dead and webbed leads to Death, so death comes
// before the web; webbed and stunned leads to TryCatch, so the web comes before the stun. With no
// flag set the alien attacks at once.
INSTANTIATE_TEST_SUITE_P(Checks, TierThreeChecks,
                         ::testing::Values(TierThreeCase{"free_attacks", false, false, false, "Attack"},
                                           TierThreeCase{"dead", true, true, false, "Death"},
                                           TierThreeCase{"in_a_web_breaks_free_there", false, true, true, "TryCatch"},
                                           TierThreeCase{"stunned", false, false, true, "Stunned"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace alien_test
