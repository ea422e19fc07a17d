// Tweens on the run's clock: transform tweens reach their end values, kills complete or not, a
// path advances at the physics step, and delayed calls by ID keep unscaled time.
#include <functional>
#include <string>

#include <glm/gtc/epsilon.hpp>

#include "helpers/EngineTest.h"
#include "tween/Tweens.h"

namespace {

using engine::GameObject;
using engine::Ref;

class TweenTest : public EngineTest {
 protected:
  TweenTest() {
    BootEmpty();
    object = GameObject::Create("Visual");
  }
  glm::vec3 Position() const { return object->transform().position(); }

  Ref<GameObject> object;
};

struct TransformCase {
  const char* name;
  std::function<tween::Tween(const Ref<GameObject>&)> make;  // a 1 s linear tween
  std::function<float(const GameObject&)> read;
  float half;  // the value halfway
  float end;
};

void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class TransformTweens : public TweenTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTweens, PassHalfwayAndEndOnTheirValue) {
  const TransformCase& c = GetParam();
  object->transform().SetLocalPosition({0, 0, 0});
  c.make(object).SetEase(tween::Ease::Linear);  // made between frames: it steps from the next one
  engine->RunFor(0.5);
  EXPECT_NEAR(c.read(*object), c.half, 0.02f);
  engine->RunFor(0.6);
  EXPECT_FLOAT_EQ(c.read(*object), c.end);
  EXPECT_EQ(tween::ActiveCount(), 0) << "a completed tween is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformTweens,
    ::testing::Values(
        TransformCase{"move", [](const auto& o) { return tween::Move(o, {4, 0, 0}, 1.0); },
                      [](const GameObject& o) { return o.transform().position().x; }, 2.0f, 4.0f},
        TransformCase{"local_height", [](const auto& o) { return tween::LocalMoveY(o, 2.0f, 1.0); },
                      [](const GameObject& o) { return o.transform().localPosition().y; }, 1.0f, 2.0f},
        TransformCase{"scale_to_zero", [](const auto& o) { return tween::Scale(o, glm::vec3(0.0f), 1.0); },
                      [](const GameObject& o) { return o.transform().localScale().x; }, 0.5f, 0.0f},
        TransformCase{"rotate", [](const auto& o) { return tween::Rotate(o, engine::Transform::FromEuler({0, 90, 0}), 1.0); },
                      [](const GameObject& o) { return o.transform().eulerAngles().y; }, 45.0f, 90.0f}),
    [](const auto& p) { return std::string(p.param.name); });

struct KillCase {
  const char* name;
  std::function<void(tween::Tween&)> end;  // at halfway
  float height;                            // afterwards
  int completions;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class TweenKills : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKills, CompleteOrNot) {
  const KillCase& c = GetParam();
  int completions = 0;
  auto t = tween::LocalMoveY(object, 2.0f, 1.0).SetEase(tween::Ease::Linear).SetId("lift").OnComplete([&] { ++completions; });
  engine->RunFor(0.5);
  c.end(t);
  engine->RunFor(1.0);
  EXPECT_NEAR(object->transform().localPosition().y, c.height, 0.02f);
  EXPECT_EQ(completions, c.completions);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(t.IsComplete(), c.completions == 1);
  EXPECT_FALSE(tween::IsTweening("lift"));
}

INSTANTIATE_TEST_SUITE_P(
    Kills, TweenKills,
    ::testing::Values(KillCase{"runs_out", [](tween::Tween&) {}, 2.0f, 1},
                      KillCase{"killed", [](tween::Tween& t) { t.Kill(); }, 1.0f, 0},
                      KillCase{"killed_completing", [](tween::Tween& t) { t.Kill(true); }, 2.0f, 1},
                      KillCase{"killed_by_id", [](tween::Tween&) { EXPECT_EQ(tween::Kill("lift"), 1); }, 1.0f, 0},
                      KillCase{"killed_by_id_completing", [](tween::Tween&) { tween::Kill("lift", true); }, 2.0f, 1},
                      KillCase{"killed_twice", [](tween::Tween& t) { t.Kill(true); t.Kill(true); }, 2.0f, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCompleting) {
  int completions = 0;
  auto t = tween::Move(object, {1, 1, 1}, 1.0).OnComplete([&] { ++completions; });
  Frames(5);
  engine::Destroy(object);
  engine->RunFor(2.0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, APathAdvancesAtThePhysicsStepAtAnEvenSpeed) {
  Restart(engine::EngineConfig{.frameDelta = 0.05});
  BootEmpty();
  object = GameObject::Create("Throwable");
  // 3 m along x, then 1 m up: 4 m in 0.4 s at the 0.02 s step, 0.2 m a step.
  bool done = false;
  tween::Path(object, {{3, 0, 0}, {3, 1, 0}}, 0.4)
      .SetEase(tween::Ease::Linear)
      .SetUpdate(tween::UpdateType::Fixed)
      .OnComplete([&] { done = true; });
  Frames(1);  // 0.05 s: two physics steps and a half
  EXPECT_TRUE(glm::all(glm::epsilonEqual(Position(), glm::vec3(0.4f, 0, 0), 1e-4f)));
  engine::Time::SetTimeScale(0.0);
  Frames(10);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(Position(), glm::vec3(0.4f, 0, 0), 1e-4f))) << "no physics step runs";
  engine::Time::SetTimeScale(1.0);
  Frames(6);  // 0.3 s more, 15 more steps: 3.4 m, 0.4 m up the second leg
  EXPECT_TRUE(glm::all(glm::epsilonEqual(Position(), glm::vec3(3.0f, 0.4f, 0), 1e-4f)));
  EXPECT_FALSE(done);
  Frames(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(Position(), glm::vec3(3, 1, 0));
}

TEST_F(TweenTest, DelayedCallsByIdKeepUnscaledTimeWhileTheGameIsFrozen) {
  engine::Time::SetTimeScale(0.0);
  std::vector<std::string> calls;
  tween::DelayedCall(1.0, [&] { calls.push_back("SpawnAmmo"); }).SetId("SpawnAmmo");
  tween::DelayedCall(1.0, [&] { calls.push_back("AmmoEmpty"); });
  tween::DelayedCall(1.0, [&] { calls.push_back("Killed"); }).SetId("Other");
  tween::DelayedCall(1.0, [&] { calls.push_back("Scaled"); }, false);
  Frames(1);
  EXPECT_TRUE(tween::IsTweening("SpawnAmmo"));
  EXPECT_EQ(tween::Kill("Other"), 1);
  EXPECT_EQ(tween::Kill("Nothing"), 0);
  engine->RunFor(0.9);
  EXPECT_TRUE(calls.empty());
  engine->RunFor(0.2);
  EXPECT_EQ(calls, (std::vector<std::string>{"SpawnAmmo", "AmmoEmpty"})) << "in the order they were made";
  EXPECT_FALSE(tween::IsTweening("SpawnAmmo"));
  engine->RunFor(5.0);
  EXPECT_EQ(calls.size(), 2u) << "the call on scaled time waits while the time scale is 0";
  engine::Time::SetTimeScale(1.0);
  engine->RunFor(1.1);
  EXPECT_EQ(calls.back(), "Scaled");
}

TEST_F(TweenTest, ADelayHoldsTheStartValueUntilItEnds) {
  object->transform().SetLocalPosition({0, 1, 0});
  tween::LocalMoveY(object, 3.0f, 1.0).SetEase(tween::Ease::Linear).SetDelay(1.0);
  engine->RunFor(0.5);
  object->transform().SetLocalPosition({0, 2, 0});  // moved before the tween starts: it starts here
  engine->RunFor(1.0);
  EXPECT_NEAR(object->transform().localPosition().y, 2.5f, 0.03f);
}

TEST_F(TweenTest, ACallbackThatFailsIsLoggedAndTheOthersGoOn) {
  int later = 0;
  tween::DelayedCall(0.1, [] { throw std::runtime_error("boom"); });
  tween::DelayedCall(0.1, [&] { ++later; });
  engine->RunFor(0.3);
  EXPECT_TRUE(log.Contains("[Tween] A completion callback failed: boom"));
  EXPECT_EQ(later, 1);
}

}  // namespace
