// A hook that throws is logged and the frame goes on: the components after it still get their
// frame, later frames still run, and Quit() still ends the run.
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "Probe.h"

namespace {

using engine::GameObject;
using enginetest::Probe;
using enginetest::Trace;

// Throws from the one hook it is told, every time that hook runs.
class Thrower : public engine::Component {
 public:
  explicit Thrower(std::string hook) : _hook(std::move(hook)) {}

 protected:
  void Start() override { ThrowIf("Start"); }
  void Update() override { ThrowIf("Update"); }
  void FixedUpdate() override { ThrowIf("FixedUpdate"); }
  void LateUpdate() override { ThrowIf("LateUpdate"); }
  void OnApplicationQuit() override { ThrowIf("OnApplicationQuit"); }

 private:
  void ThrowIf(const char* hook) const {
    if (_hook == hook) throw std::runtime_error("boom");
  }
  std::string _hook;
};

struct ThrowingCase {
  std::string name;
  // Makes something throw in the frames to come; the thrower is added before the probe.
  std::function<void(engine::Engine&, GameObject&)> arrange;
  std::string logged;
};

void PrintTo(const ThrowingCase& c, std::ostream* out) { *out << c.name; }

[[noreturn]] void Boom() { throw std::runtime_error("boom"); }

ThrowingCase ComponentHook(const std::string& hook) {
  return {hook, [hook](engine::Engine&, GameObject& go) { go.AddComponent<Thrower>(hook); },
          "[Engine] " + hook + " failed: boom"};
}

class ThrowingHookTest : public EngineTest, public ::testing::WithParamInterface<ThrowingCase> {
 protected:
  ThrowingHookTest() { BootEmpty(); }
  Trace trace;
};

TEST_P(ThrowingHookTest, NeitherStarvesTheOthersNorBlocksQuit) {
  const auto& c = GetParam();
  auto first = GameObject::Create("First");
  c.arrange(*engine, *first);
  auto probe = GameObject::Create("Second")->AddComponent<Probe>(trace, "Second");

  for (int i = 0; i < 3; ++i) engine->Frame(0.02);
  EXPECT_TRUE(log.Contains(c.logged));
  EXPECT_EQ(probe->starts, 1);
  EXPECT_EQ(probe->updates, 3);
  EXPECT_EQ(probe->lateUpdates, 3);
  EXPECT_GE(probe->fixedUpdates, 2);

  // Asked for inside a frame in which the hook throws again, the quit happens at its end.
  GameObject::Create("Quitter")->AddComponent<enginetest::Doer>([this] { engine->Quit(); });
  engine->Frame(0.02);
  EXPECT_TRUE(engine->hasQuit());
}

INSTANTIATE_TEST_SUITE_P(
    EveryHook, ThrowingHookTest,
    ::testing::Values(ComponentHook("Start"), ComponentHook("Update"), ComponentHook("FixedUpdate"),
                      ComponentHook("LateUpdate"),
                      ThrowingCase{"DelayedCall",
                                   [](engine::Engine&, GameObject& go) {
                                     go.AddComponent<enginetest::Host>()->InvokeRepeating("boom", 0, 0, Boom);
                                   },
                                   "[Engine] A delayed call failed: boom"},
                      ThrowingCase{"PostedTask", [](engine::Engine& e, GameObject&) { e.Post(Boom); },
                                   "[Engine] A posted task failed: boom"},
                      ThrowingCase{"PhaseHook",
                                   [](engine::Engine& e, GameObject&) { e.AddPhaseHook(engine::Phase::Input, Boom); },
                                   "[Engine] A phase hook failed: boom"}),
    [](const auto& info) { return info.param.name; });

TEST_F(EngineTest, AThrowingQuitHookStillEndsTheRun) {
  BootEmpty();
  GameObject::Create("A")->AddComponent<Thrower>("OnApplicationQuit");
  engine->Frame(0.02);
  engine->Quit();
  EXPECT_TRUE(engine->hasQuit());
  EXPECT_TRUE(log.Contains("[Engine] OnApplicationQuit failed: boom"));
}

TEST(EngineCurrentTest, WithoutAnEngineIsAClearError) {
  ASSERT_FALSE(engine::Engine::HasCurrent());
  EXPECT_THROW(engine::Engine::Current(), std::logic_error);
  EXPECT_THROW(engine::Time::deltaTime(), std::logic_error);
}

}  // namespace
