// The alien's animation bridge on the designers' graph: the alien's events become the animator's
// parameters, each clip event calls its operation at its normalised time, an attack whose clip
// lacks its shot (or has no clip) still fires, the third attack's material ramp, the death clip;
// and the web's bridge.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Units/Animation/WebAnimation.h"
#include "anim/AnimatorController.h"
#include "game/units/alien/AlienFixture.h"

namespace alien_test {
namespace {

// Adds the animation bridge before each test body, so the alien's events already reach the
// animator, in the parameterised suites derived from it as well.
class Bridge : public AlienFixture {
 protected:
  Bridge() { AddBridge(); }
  // Frames of an eighth of a second until done() holds; -1 when it did not within limit seconds.
  double SecondsUntil(const std::function<bool()>& done, double limit = 5.0) {
    // The check follows the frame, so t is the time at the end of the frame in which done() first
    // held. The small tolerance keeps the last frame in when limit is not exact in binary.
    for (double t = kClipFrame; t <= limit + 1e-9; t += kClipFrame) {
      engine->Frame(kClipFrame);
      if (done()) return t;
    }
    // A negative result also fails the callers' lower bounds, so a clip event that does not come
    // cannot pass as an early one.
    return -1.0;
  }
  // Half the length of a Step frame, for tighter time bounds, and exact in binary, so repeated
  // sums do not drift.
  static constexpr double kClipFrame = 0.125;
};

// raise invokes one event on the alien, and trigger names the animator parameter that must be set
// as a result.
struct ParameterCase {
  const char* name;
  std::function<void(Alien&)> raise;
  const char* trigger;
};

void PrintTo(const ParameterCase& c, std::ostream* os) { *os << c.name; }

class BridgeParameters : public Bridge, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(BridgeParameters, EachAlienEventSetsItsTrigger) {
  GetParam().raise(*alien);
  // No frame runs between the event and this check, so the trigger is seen before the animator has
  // had a step in which to act on it.
  EXPECT_TRUE(animator->IsTriggerSet(GetParam().trigger));
}

// Stands in for the operation that OnShoot and OnBreakWeb carry, in tests that look at something
// other than its call.
void Nothing() {}

INSTANTIATE_TEST_SUITE_P(
    Events, BridgeParameters,
    ::testing::Values(ParameterCase{"death", [](Alien& a) { a.OnEntityDeath.Invoke(); }, "Killed"},
                      ParameterCase{"shoot_0", [](Alien& a) { a.OnShoot.Invoke(0, Nothing); }, "AttackOne"},
                      ParameterCase{"shoot_1", [](Alien& a) { a.OnShoot.Invoke(1, Nothing); }, "AttackTwo"},
                      ParameterCase{"shoot_2", [](Alien& a) { a.OnShoot.Invoke(2, Nothing); }, "AttackThree"},
                      ParameterCase{"web", [](Alien& a) { a.OnTryWeb.Invoke(); }, "Webbed"},
                      ParameterCase{"break_web", [](Alien& a) { a.OnBreakWeb.Invoke(Nothing); }, "BreakWeb"},
                      ParameterCase{"stun", [](Alien& a) { a.OnStun.Invoke(); }, "Stunned"},
                      ParameterCase{"stun_over", [](Alien& a) { a.OnStunOver.Invoke(); }, "NotStunned"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Bridge, BlendAndTurnEventsSetFloatsAndNeverBothTurningBools) {
  alien->SetMoveBlendTree(0.5f, -1.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("XMovementBlend"), 0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("YMovementBlend"), -1.0f);
  // The order matters: Right follows Left and None follows Right, so each step also proves that
  // the bool set before it is cleared again.
  const std::vector<std::pair<RotationDir, std::pair<bool, bool>>> turns{
      {RotationDir::Left, {true, false}}, {RotationDir::Right, {false, true}}, {RotationDir::None, {false, false}}};
  for (const auto& [dir, bools] : turns) {
    alien->SetRotationAnimation(dir);
    EXPECT_EQ(animator->GetBool("IsRotatingLeft"), bools.first);
    EXPECT_EQ(animator->GetBool("IsRotatingRight"), bools.second);
  }
}

struct ClipEventCase {
  const char* name;
  double seconds;  // clip length times the event's normalised time, from the clip's start
};

void PrintTo(const ClipEventCase& c, std::ostream* os) { *os << c.name; }

class ClipEvents : public Bridge, public ::testing::WithParamInterface<ClipEventCase> {};

// Each case starts its clip and reports whether the bridge's operation has run.
TEST_P(ClipEvents, CallTheirOperationAtTheirTime) {
  const std::string name = GetParam().name;
  bool happened = false;
  // By default a case is done when its callback sets happened. Branches whose effect shows in a
  // sound or in the alien's own flags replace this condition.
  std::function<bool()> done = [&] { return happened; };
  if (name == "shot_one" || name == "shot_two" || name == "shot_three") {
    const int index = name == "shot_one" ? 0 : name == "shot_two" ? 1 : 2;
    alien->OnShoot.Invoke(index, [&] { happened = true; });
  } else if (name == "footstep") {
    // The alien needs a step sound of its own because the case counts plays of that clip; the
    // movement blend set next is what gets the walk going.
    alien->OnStepFeedBack = audio::FeedbackPlayer::Create(audio::Clip{"step", 0.1}, audio::Track::Sfx);
    alien->SetMoveBlendTree(1.0f, 0.0f);
    done = [&] { return Plays("step") > 0; };
  } else if (name == "break_web_falls" || name == "break_web_ends") {
    alien->OnTryWeb.Invoke();
    // One frame lets the animator act on the Webbed trigger before BreakWeb is raised on top of
    // it.
    Step(1);
    alien->IsInWeb(true);
    // The web flag was set by hand above and is cleared by this callback alone, so its fall marks
    // the moment the bridge runs the operation. The falling case listens to the bridge's own
    // earlier event instead.
    alien->OnBreakWeb.Invoke([&] { alien->IsInWeb(false); });
    if (name == "break_web_falls") bridge->OnBreakWebStartFall.Connect([&] { happened = true; });
    else done = [&] { return !alien->IsInWeb(); };
  } else if (name == "stun_ends") {
    alien->OnStun.Invoke();
    Step(1);
    // Set by hand, and nothing in the test clears it, so done can hold only once the bridge ends
    // the stun from its clip event.
    alien->IsStunned(true);
    alien->OnStunOver.Invoke();
    done = [&] { return !alien->IsStunned(); };
  }
  // Timing starts here, after any preparing Step, so the seconds count from the start of the clip
  // under test.
  const double at = SecondsUntil(done);
  // The frame whose step passes the event's time: [before, after).
  EXPECT_GT(at, GetParam().seconds);
  // For shot_three the event is due at 2.0 * 0.8 = 1.6 s. The frame from 1.5 to 1.625 s passes it,
  // so at is 1.625, which lies above 1.6 and below 1.725.
  EXPECT_LE(at, GetParam().seconds + kClipFrame);
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipEvents,
                         ::testing::Values(ClipEventCase{"shot_one", 1.0 * 0.5}, ClipEventCase{"shot_two", 1.2 * 0.5},
                                           ClipEventCase{"shot_three", 2.0 * 0.8}, ClipEventCase{"footstep", 1.0 * 0.25},
                                           ClipEventCase{"break_web_falls", 1.5 * 0.4},
                                           ClipEventCase{"break_web_ends", 1.5 * 0.95},
                                           ClipEventCase{"stun_ends", 0.5 * 0.9}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Bridge, AnAttackClipWithoutItsShotEventFiresAtTheClipsEnd) {
  // The graph is copied before its events are removed, so the controller loaded by the fixture
  // keeps its shot event.
  auto graph = std::make_shared<anim::AnimatorController>(*animator->controller());
  for (anim::Clip& clip : graph->clips)
    if (clip.name == "alien_attack_one") clip.events.clear();
  animator->SetController(graph);
  int fired = 0;
  alien->OnShoot.Invoke(0, [&] { ++fired; });
  const double at = SecondsUntil([&] { return fired > 0; });
  EXPECT_GE(at, 1.0) << "the clip lasts 1 s";
  EXPECT_LE(at, 1.0 + kClipFrame);
  // Runs well past the end of the clip to show that the substitute shot is not repeated.
  Step(8);
  EXPECT_EQ(fired, 1);
}

// Index 3 has no clip whose event could release the shot, so the bridge has to run the callback
// inside the event itself, before any frame. The trigger check shows that it does not fall back to
// the first attack.
TEST_F(Bridge, TheFourthAttackHasNoClipAndFiresAtOnce) {
  int fired = 0;
  alien->OnShoot.Invoke(3, [&] { ++fired; });
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(animator->IsTriggerSet("AttackOne"));
}

// The bridge holds one pending shot. The second OnShoot overwrites the first callback, the first
// ShootTrigger uses up what is held, and the second finds nothing left. ShootTrigger is called
// directly, so no clip timing is involved.
TEST_F(Bridge, ASecondAttackReplacesThePendingShotAndAShotFiresOnce) {
  int first = 0, second = 0;
  alien->OnShoot.Invoke(0, [&] { ++first; });
  alien->OnShoot.Invoke(0, [&] { ++second; });
  bridge->ShootTrigger();
  bridge->ShootTrigger();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(Bridge, AnAttackCutShortByAStunFiresNothingAndLetsTheNextOneStart) {
  ArmGuns(1);
  // Goes through the alien rather than raising OnShoot, so that a real gun and the finished flag
  // take part.
  alien->DoAttack();
  Step(2);  // the attack clip has started, its shot is at 0.5 s
  // Confirms that the attack was under way; without this, zero shots later would prove nothing
  // about the stun.
  ASSERT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "AttackOne");
  alien->Stun();
  Step(1);
  EXPECT_EQ(Shots(), 0) << "a stunned alien does not shoot";
  EXPECT_TRUE(alien->WeaponActionFinished()) << "the attack is over";
  // With the pending callback gone, a late clip event has nothing to fire.
  EXPECT_FALSE(bridge->ShootcallBack);
}

TEST_F(Bridge, TheThirdAttackBlendsTheFaceInAndBack) {
  alien->OnShoot.Invoke(2, Nothing);
  // The face fades in over 1.667 s and then out at one unit per second: at 0.5 s it stands at 0.5
  // / 1.667, about 0.3; at 2.0 s at 1 - 0.333 = 0.667; it reaches zero near 2.667 s and must stay
  // there at 3.0. The sample times are multiples of the frame, so each is hit exactly.
  const std::vector<std::pair<double, float>> samples{
      {0.5, 0.5f / 1.667f}, {1.5, 1.5f / 1.667f}, {2.0, 1.0f - (2.0f - 1.667f)}, {2.625, 1.0f - (2.625f - 1.667f)},
      {3.0, 0.0f}};
  double t = 0.0;
  for (const auto& [at, value] : samples) {
    // t carries over from sample to sample, so all of them belong to one run of the clip.
    while (t < at - 1e-9) {
      engine->Frame(kClipFrame);
      t += kClipFrame;
    }
    EXPECT_NEAR(Transition(), value, 1e-3f) << "at " << at << " s";
  }
}

TEST_F(Bridge, ABridgeWithoutAnAlienHearsNothingAndLeavesTheMaterial) {
  auto other = engine::GameObject::Create("Other");
  auto otherAnimator = other->AddComponent<anim::Animator>();
  ASSERT_TRUE(otherAnimator->LoadController("Animations/Alien"));
  // The value is written before the lone bridge is added, so a bridge that reset the material when
  // it was created would be caught.
  alien->AlienRenderer->sharedMaterial()->SetFloat("_Transition", 0.3f);
  auto lone = other->AddComponent<EnemyAnimation>();
  // Raised on the fixture's alien: the other animator must stay untouched, which shows that a
  // bridge listens to its own alien and not to events at large.
  alien->OnStun.Invoke();
  EXPECT_FALSE(otherAnimator->IsTriggerSet("Stunned"));
  EXPECT_FLOAT_EQ(Transition(), 0.3f);
}

TEST_F(Bridge, TheAfterDeathLookWaitsForTheDeathClip) {
  alien->OnAfterDeathFeedBack = audio::FeedbackPlayer::Create(audio::Clip{"after_death", 1.0}, audio::Track::Sfx);
  alien->TakeDamage(1000.0f);
  const double at = SecondsUntil([&] { return bridge->HasDeathAnimationFinished(); });
  EXPECT_GE(at, 2.0) << "the death clip lasts 2 s";
  EXPECT_LE(at, 2.0 + kClipFrame);
  // The flag turns true within a frame, while the alien acts on it in the following one. Hence no
  // sound yet, and exactly one after the next Step.
  EXPECT_EQ(Plays("after_death"), 0);
  Step(1);
  EXPECT_EQ(Plays("after_death"), 1);
}

// Gives a web its own animator and bridge, and logs the bridge's events in heard in the order they
// arrive, so that one comparison checks which events came, how often and in what order.
class WebBridge : public EngineTest {
 protected:
  WebBridge() {
    BootEmpty();
    auto object = engine::GameObject::Create("Web");
    animator = object->AddComponent<anim::Animator>();
    EXPECT_TRUE(animator->LoadController("Animations/Web"));
    web = object->AddComponent<WebAnimation>();
    web->OnFinishAppearAnim.Connect([this] { heard.push_back("appeared"); });
    web->OnStartSuccCaptureAnim.Connect([this] { heard.push_back("capture starts"); });
    web->OnFinishSuccCaptureAnim.Connect([this] { heard.push_back("captured"); });
    // The speed is read inside the handler, so the logged text shows whether it was already back
    // at 1 when the listeners were told.
    web->OnFinishFailCaptureAnim.Connect([this] { heard.push_back("failed at speed " + std::to_string(animator->speed())); });
  }
  engine::Ref<anim::Animator> animator;
  engine::Ref<WebAnimation> web;
  std::vector<std::string> heard;
};

TEST_F(WebBridge, ASuccessfulCaptureReportsItsStartAndEnd) {
  // The appearing clip has to finish first; that is why "appeared" opens the expected list in both
  // capture tests.
  engine->RunFrames(60);
  // The second argument is a break speed and must have no effect on a capture that succeeds, so
  // the animator stays at speed 1.
  web->PlayCaptureAnim(true, 0.25f);
  EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
  engine->RunFrames(120);
  EXPECT_EQ(heard, (std::vector<std::string>{"appeared", "capture starts", "captured"}));
}

TEST_F(WebBridge, AFailedCapturePlaysAtTheBreakSpeedAndRestoresIt) {
  engine->RunFrames(60);
  web->PlayCaptureAnim(false, 0.5f);
  EXPECT_FLOAT_EQ(animator->speed(), 0.5f);
  // With 60 frames to the second, 110 frames are about 1.83 s, short of the 2 s the slowed clip
  // needs; the 10 frames that follow reach it. A failed capture reports no start.
  engine->RunFrames(110);
  EXPECT_EQ(heard, (std::vector<std::string>{"appeared"})) << "the 1 s clip lasts 2 s at half speed";
  engine->RunFrames(10);
  EXPECT_EQ(heard, (std::vector<std::string>{"appeared", "failed at speed 1.000000"}));
}

}  // namespace
}  // namespace alien_test
