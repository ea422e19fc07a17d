// The animator on the run's clock: parameters choose transitions, clips run at their speed, and clip
// events call the object's named operations at their normalised times.
#include <string>
#include <vector>

#include "anim/Animator.h"
#include "anim/ClipEventReceiver.h"
#include "helpers/EngineTest.h"

namespace {

using anim::Animator;

// A small graph: Idle loops (a footstep at 0.5); the "Attack" trigger plays Attack (1 s, a shot at
// 0.6) and returns to Idle at its end; "Killed" from any state plays Death (1 s, no loop); the bool
// "Rotating" and the float "Speed" above 0.5 choose Turn and Run.
constexpr const char* kGraph = R"({
  "parameters": [
    {"name": "Attack", "type": "trigger"},
    {"name": "Killed", "type": "trigger"},
    {"name": "Rotating", "type": "bool"},
    {"name": "Speed", "type": "float", "default": 0}
  ],
  "clips": [
    {"name": "idle", "length": 2.0, "loop": true, "events": [{"time": 0.5, "function": "Step"}]},
    {"name": "attack", "length": 1.0, "events": [{"time": 0.6, "function": "Shoot"}]},
    {"name": "death", "length": 1.0},
    {"name": "turn", "length": 1.0, "loop": true},
    {"name": "run", "length": 1.0, "loop": true}
  ],
  "states": [
    {"name": "Idle", "clip": "idle"},
    {"name": "Attack", "clip": "attack"},
    {"name": "Death", "clip": "death"},
    {"name": "Turn", "clip": "turn"},
    {"name": "Run", "clip": "run", "speed": 2.0}
  ],
  "defaultState": "Idle",
  "transitions": [
    {"from": "any", "to": "Death", "conditions": [{"parameter": "Killed", "mode": "if"}]},
    {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]},
    {"from": "Attack", "to": "Idle", "exitTime": 1.0},
    {"from": "Idle", "to": "Turn", "conditions": [{"parameter": "Rotating", "mode": "if"}]},
    {"from": "Turn", "to": "Idle", "conditions": [{"parameter": "Rotating", "mode": "ifNot"}]},
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.5}]}
  ]
})";

class Listener : public engine::Component, public anim::ClipEventReceiver {
 public:
  std::vector<std::pair<std::string, double>> heard;  // event and the scaled time it came

 protected:
  void Awake() override {
    BindClipEvent("Step", [this] { heard.emplace_back("Step", engine::Time::time()); });
    BindClipEvent("Shoot", [this] { heard.emplace_back("Shoot", engine::Time::time()); });
  }
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    BootEmpty();
    auto object = engine::GameObject::Create("Alien");
    listener = object->AddComponent<Listener>();
    animator = object->AddComponent<Animator>();
    auto load = anim::ParseController("Test", kGraph);
    EXPECT_TRUE(load.controller) << load.error;
    animator->SetController(load.controller);
  }
  std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
  int Heard(const std::string& name) const {
    int n = 0;
    for (const auto& h : listener->heard) n += h.first == name ? 1 : 0;
    return n;
  }

  engine::Ref<Listener> listener;
  engine::Ref<Animator> animator;
};

struct ParameterCase {
  const char* name;
  std::function<void(Animator&)> set;
  const char* state;  // after one frame
};

void PrintTo(const ParameterCase& c, std::ostream* os) { *os << c.name; }

class AnimatorParameters : public AnimatorTest, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(AnimatorParameters, ChooseTheTransition) {
  GetParam().set(*animator);
  Frames(1);
  EXPECT_EQ(State(), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, AnimatorParameters,
    ::testing::Values(ParameterCase{"nothing_set", [](Animator&) {}, "Idle"},
                      ParameterCase{"trigger", [](Animator& a) { a.SetTrigger("Attack"); }, "Attack"},
                      ParameterCase{"trigger_reset", [](Animator& a) { a.SetTrigger("Attack"); a.ResetTrigger("Attack"); }, "Idle"},
                      ParameterCase{"bool", [](Animator& a) { a.SetBool("Rotating", true); }, "Turn"},
                      ParameterCase{"float_above", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Run"},
                      ParameterCase{"float_at_threshold", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
                      ParameterCase{"any_state_first", [](Animator& a) { a.SetTrigger("Attack"); a.SetTrigger("Killed"); }, "Death"},
                      ParameterCase{"unknown_parameter", [](Animator& a) { a.SetTrigger("Jump"); }, "Idle"},
                      ParameterCase{"wrong_type", [](Animator& a) { a.SetTrigger("Rotating"); }, "Idle"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndAnUnknownParameterIsReported) {
  animator->SetTrigger("Attack");
  Frames(1);
  EXPECT_EQ(State(), "Attack");
  engine->RunFor(1.1);  // the attack ends and returns to Idle by its exit time
  EXPECT_EQ(State(), "Idle") << "the trigger was used by the first transition";

  animator->SetTrigger("Jump");
  EXPECT_TRUE(log.ContainsPart("[Animator] \"Alien\" has no trigger parameter \"Jump\""));
  EXPECT_FALSE(animator->GetBool("Speed")) << "a float is no bool";
}

TEST_F(AnimatorTest, BoolsAndFloatsTurnBack) {
  animator->SetBool("Rotating", true);
  Frames(2);
  EXPECT_EQ(State(), "Turn");
  animator->SetBool("Rotating", false);
  Frames(1);
  EXPECT_EQ(State(), "Idle");
  animator->SetFloat("Speed", 1.0f);
  Frames(1);
  EXPECT_EQ(State(), "Run");
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
  animator->SetFloat("Speed", 0.0f);
  Frames(1);
  EXPECT_EQ(State(), "Idle");
}

struct EventCase {
  const char* name;
  float speed;
  double leaveAfter;  // seconds in Attack before Killed is set; 0 never
  int shots;
  double shotAt;  // scaled seconds after the attack began
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class ClipEvents : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ClipEvents, FireAtTheirNormalisedTime) {
  const EventCase& c = GetParam();
  animator->SetSpeed(c.speed);
  animator->SetTrigger("Attack");
  Frames(1);
  ASSERT_EQ(State(), "Attack");
  const double began = engine::Time::time();
  listener->heard.clear();
  if (c.leaveAfter > 0) {
    engine->RunFor(c.leaveAfter);
    animator->SetTrigger("Killed");
  }
  engine->RunFor(3.0);
  ASSERT_EQ(Heard("Shoot"), c.shots);
  if (c.shots > 0) {
    // 0.6 of the clip, a frame's time either way (the time is read after the frame advanced it).
    EXPECT_NEAR(listener->heard.front().second - began + 1.0 / 60, c.shotAt, 1.0 / 60 + 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Events, ClipEvents,
                         ::testing::Values(EventCase{"speed_1", 1.0f, 0.0, 1, 0.6},
                                           EventCase{"speed_2", 2.0f, 0.0, 1, 0.3},
                                           EventCase{"speed_half", 0.5f, 0.0, 1, 1.2},
                                           EventCase{"left_before_the_event", 1.0f, 0.4, 0, 0.0},
                                           EventCase{"left_after_the_event", 1.0f, 0.7, 1, 0.6}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AnimatorTest, ALoopingClipFiresItsEventEveryCycle) {
  engine->RunFor(4.0);  // two cycles of the 2 s idle, footsteps at 1 s and 3 s
  ASSERT_EQ(Heard("Step"), 2);
  EXPECT_NEAR(listener->heard[0].second, 1.0, 0.02);
  EXPECT_NEAR(listener->heard[1].second, 3.0, 0.02);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0, 0.02);
}

TEST_F(AnimatorTest, ANonLoopingStateReportsItsEndAndTimeScaleZeroHoldsIt) {
  animator->SetTrigger("Killed");
  Frames(1);
  engine::Time::SetTimeScale(0.0);
  engine->RunFor(2.0);
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
  engine::Time::SetTimeScale(1.0);
  engine->RunFor(1.0);
  const auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Death"));
  EXPECT_GE(info.normalizedTime, 1.0f) << "a finished state that does not loop reads 1 or more";
  EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(1).IsName("Death")) << "there is one layer";
}

TEST_F(AnimatorTest, UnansweredEventsAreReportedAndADisabledAnimatorStands) {
  listener->SetEnabled(false);  // a disabled receiver still answers, as its operations are named
  engine->RunFor(1.1);
  EXPECT_EQ(Heard("Step"), 1);

  auto bare = engine::GameObject::Create("Web");
  auto web = bare->AddComponent<Animator>();
  web->SetController(animator->controller());
  engine->RunFor(1.1);
  EXPECT_TRUE(log.Contains("[Animator] Clip \"idle\" of \"Web\" calls \"Step\", which no component answers"));

  animator->SetEnabled(false);
  const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  engine->RunFor(1.0);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

}  // namespace
