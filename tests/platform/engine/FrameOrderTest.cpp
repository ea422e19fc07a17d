// The phases of one frame in their fixed order, the run helpers, and the application hooks.
#include <string>
#include <vector>

#include "Probe.h"

namespace {

using engine::GameObject;
using engine::Phase;
using engine::Routine;
using enginetest::Host;
using enginetest::NoteAfterWait;
using enginetest::Probe;
using enginetest::Trace;
using Lines = std::vector<std::string>;

class FrameOrderTest : public enginetest::TracedTest {
 protected:
  FrameOrderTest() {
    engine::EngineConfig oneFrameLoads;
    oneFrameLoads.sceneLoadFrames = 1;
    Restart(oneFrameLoads);
    BootEmpty();
  }
};

TEST_F(FrameOrderTest, EveryPhaseRunsInItsPlace) {
  GameObject::Create("P")->AddComponent<Probe>(trace, "P", true);
  auto victim = GameObject::Create("V");
  victim->AddComponent<Probe>(trace, "V");
  auto host = GameObject::Create("Host")->AddComponent<Host>();
  engine->Frame(0.02);

  engine->AddPhaseHook(Phase::Input, [&] { trace.Add("Input hook"); });
  engine->AddPhaseHook(Phase::FixedStep, [&] { trace.Add("FixedStep hook"); });
  engine->AddPhaseHook(Phase::LateFrame, [&] { trace.Add("LateFrame hook"); });
  engine->AddPhaseHook(Phase::Animate, [&] { trace.Add("Animate hook"); });
  GameObject::Create("N")->AddComponent<Probe>(trace, "N");
  host->StartCoroutine(NoteAfterWait(engine::WaitForFixedUpdate{}, &trace, "routine after fixed update"));
  host->StartCoroutine(NoteAfterWait(engine::NextFrame{}, &trace, "routine after a frame"));
  host->StartCoroutine(NoteAfterWait(engine::WaitForEndOfFrame{}, &trace, "routine at end of frame"));
  host->Invoke("k", 0.0, [&] { trace.Add("delayed call"); });
  engine->Post([&] { trace.Add("posted task"); });
  engine::SceneManager::Register("Level", [](engine::Scene&) {});
  engine::SceneManager::LoadSceneAsync("Level", engine::LoadSceneMode::Additive)
      ->completed.Connect([&](const engine::AsyncOperation&) { trace.Add("scene loaded"); });
  engine::Destroy(victim);
  trace.Take();

  engine->Frame(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"Input hook", "P.FixedUpdate", "FixedStep hook", "routine after fixed update",
                                 "N.Start", "P.Update", "routine after a frame", "delayed call", "posted task",
                                 "scene loaded", "Animate hook", "P.LateUpdate", "LateFrame hook", "routine at end of frame",
                                 "V.OnDisable", "V.OnDestroy"}));
}

// Per-frame hooks reach a class however it came by them: its own (public or private), a base class's,
// or its own calling the base's; a class without any sits between them without changing the order.
class BaseHooks : public engine::Component {
 public:
  BaseHooks(Trace& trace, std::string label) : _trace(trace), _label(std::move(label)) {}

 protected:
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void Note(const char* hook) { _trace.Add(_label + "." + hook); }

 private:
  Trace& _trace;
  std::string _label;
};
class InheritedHooks final : public BaseHooks {
  using BaseHooks::BaseHooks;
};
class ExtendedHooks final : public BaseHooks {
 public:
  using BaseHooks::BaseHooks;

 protected:
  void Update() override {
    BaseHooks::Update();
    Note("Update again");
  }
};
class PrivateHooks final : public engine::Component {
 public:
  explicit PrivateHooks(Trace& trace) : _trace(trace) {}

 private:
  void FixedUpdate() override { _trace.Add("Private.FixedUpdate"); }
  void Update() override { _trace.Add("Private.Update"); }
  void LateUpdate() override { _trace.Add("Private.LateUpdate"); }
  Trace& _trace;
};

TEST_F(FrameOrderTest, FrameHooksReachEveryClassThatHasThemInCreationOrder) {
  auto object = GameObject::Create("O");
  object->AddComponent<InheritedHooks>(trace, "Inherited");
  object->AddComponent<Host>();
  object->AddComponent<PrivateHooks>(trace);
  GameObject::Create("Other")->AddComponent<ExtendedHooks>(trace, "Extended");
  object->AddComponent<Probe>(trace, "Probe", true);
  engine->Frame(0.02);
  trace.Take();

  engine->Frame(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"Inherited.FixedUpdate", "Private.FixedUpdate", "Extended.FixedUpdate",
                                 "Probe.FixedUpdate", "Inherited.Update", "Private.Update", "Extended.Update",
                                 "Extended.Update again", "Probe.Update", "Inherited.LateUpdate",
                                 "Private.LateUpdate", "Extended.LateUpdate", "Probe.LateUpdate"}));
}

TEST_F(FrameOrderTest, RemovedHookIsNotCalledAgain) {
  int calls = 0;
  const int id = engine->AddPhaseHook(Phase::Input, [&] { ++calls; });
  Frames(2);
  engine->RemovePhaseHook(id);
  Frames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(FrameOrderTest, HooksChangedDuringAPassCountFromTheNextOne) {
  Lines calls;
  int later = 0;
  int added = 0;
  engine->AddPhaseHook(Phase::Input, [&] {
    calls.push_back("first");
    if (added) return;
    engine->RemovePhaseHook(later);
    added = engine->AddPhaseHook(Phase::Input, [&] { calls.push_back("added"); });
  });
  later = engine->AddPhaseHook(Phase::Input, [&] { calls.push_back("later"); });
  engine->AddPhaseHook(Phase::LateFrame, [&] { calls.push_back("late"); });
  Frames(2);
  EXPECT_EQ(calls, (Lines{"first", "later", "late", "first", "added", "late"}));
}

TEST_F(FrameOrderTest, RunHelpersStopWhereAsked) {
  engine->RunFrames(3);
  EXPECT_EQ(engine::Time::frameCount(), 3);
  engine->RunFor(0.5);
  EXPECT_EQ(engine::Time::frameCount(), 33);
  EXPECT_TRUE(engine->RunUntil([] { return engine::Time::frameCount() == 40; }, 1.0));
  EXPECT_EQ(engine::Time::frameCount(), 40);
  EXPECT_FALSE(engine->RunUntil([] { return false; }, 0.5));
  EXPECT_NEAR(engine::Time::unscaledTime(), 40.0 / 60.0 + 0.5, 1.0 / 60.0);
}

TEST_F(FrameOrderTest, FocusAndPauseReachEveryAwakeComponent) {
  GameObject::Create("A")->AddComponent<Probe>(trace, "A");
  auto asleep = GameObject::Create("Z");
  asleep->SetActive(false);
  asleep->AddComponent<Probe>(trace, "Z");
  trace.Take();
  engine->SetFocus(false);
  engine->SetPause(true);
  EXPECT_EQ(trace.Take(), (Lines{"A.OnApplicationFocus(false)", "A.OnApplicationPause(true)"}));
}

TEST_F(FrameOrderTest, AnEngineMadeWhileAnotherIsCurrentTakesOver) {
  engine = std::make_unique<engine::Engine>();  // the new one exists before the old one goes
  EXPECT_TRUE(log.Contains("[Engine] A second engine was created while one is current"));
  ASSERT_TRUE(engine::Engine::HasCurrent());
  EXPECT_EQ(&engine::Engine::Current(), engine.get());
  engine->Frame();
  EXPECT_EQ(engine::Time::frameCount(), 1);
}

}  // namespace
