// Creation, activation, start, per-frame hooks, destruction and quit, in the order components hear them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Probe.h"

namespace {

using engine::GameObject;
using engine::Ref;
using enginetest::Doer;
using enginetest::Probe;
using enginetest::Trace;
using Lines = std::vector<std::string>;

class LifecycleTest : public enginetest::TracedTest {
 protected:
  LifecycleTest() { BootEmpty(); }
};

TEST_F(LifecycleTest, AddComponentWakesAndEnablesBeforeItReturns) {
  auto go = GameObject::Create("A");
  go->AddComponent<Probe>(trace, "A");
  EXPECT_EQ(trace.Take(), (Lines{"A.Awake", "A.OnEnable"}));
}

TEST_F(LifecycleTest, AwakeOnAnInactiveObjectWaitsForItsFirstActivation) {
  auto parent = GameObject::Create("Parent");
  parent->SetActive(false);
  auto go = GameObject::Create("A");
  go->SetActive(false);
  go->AddComponent<Probe>(trace, "A");
  GameObject::Create("B", parent)->AddComponent<Probe>(trace, "B");
  EXPECT_TRUE(trace.Take().empty());

  go->SetActive(true);
  parent->SetActive(true);
  EXPECT_EQ(trace.Take(), (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(trace.Take(), (Lines{"A.OnDisable", "A.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndNoFixedUpdateComesBeforeIt) {
  auto probe = GameObject::Create("A")->AddComponent<Probe>(trace, "A", true);
  trace.Take();
  engine->Frame(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
  engine->Frame(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
  EXPECT_EQ(probe->starts, 1);
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
  auto probe = GameObject::Create("A")->AddComponent<Probe>(trace, "A");
  probe->SetEnabled(false);
  Frames(3);
  EXPECT_EQ(probe->starts, 0);
  EXPECT_EQ(probe->updates, 0);
  probe->SetEnabled(true);
  Frames(2);
  EXPECT_EQ(probe->starts, 1);
  EXPECT_EQ(probe->updates, 2);
  EXPECT_EQ(trace.Take(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
  Ref<Probe> late;
  auto adder = GameObject::Create("Adder");
  adder->AddComponent<Doer>([&] {
    if (!late) late = adder->AddComponent<Probe>(trace, "Late", true);
  });
  engine->Frame();
  EXPECT_EQ(trace.Take(), (Lines{"Late.Awake", "Late.OnEnable"}));
  engine->Frame();
  EXPECT_EQ(trace.Take(), (Lines{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

// Runs a test's callback in its Start, to act from inside the frame's pass over the unstarted.
class Starter : public engine::Component {
 public:
  explicit Starter(std::function<void()> onStart) : _onStart(std::move(onStart)) {}

 protected:
  void Start() override { _onStart(); }

 private:
  std::function<void()> _onStart;
};

// A component that could not start waits, frame after frame, until something lets it; then it
// starts in the next frame, whether that came between frames, from an Update, or from a Start that
// came after it in the same frame's pass.
TEST_F(LifecycleTest, AComponentLeftWaitingStartsInTheFrameAfterWhatLetsItStart) {
  struct Waiting {
    Ref<GameObject> parent, object;
    Ref<Probe> probe;
  };
  using Step = std::function<void(const Waiting&)>;
  struct Case {
    const char* name;
    Step hold, let;
  };
  const Case cases[] = {
      {"its object activated", [](auto& w) { w.object->SetActive(false); }, [](auto& w) { w.object->SetActive(true); }},
      {"its parent activated", [](auto& w) { w.parent->SetActive(false); }, [](auto& w) { w.parent->SetActive(true); }},
      {"its object moved out from under an inactive parent", [](auto& w) { w.parent->SetActive(false); },
       [](auto& w) { w.object->SetParent(Ref<GameObject>{}); }},
      {"it was enabled", [](auto& w) { w.probe->SetEnabled(false); }, [](auto& w) { w.probe->SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart({});
    BootEmpty();
    const auto held = [&](const std::string& label) {
      Waiting w{GameObject::Create(label + "Parent"), {}, {}};
      w.object = GameObject::Create(label, w.parent);
      w.probe = w.object->AddComponent<Probe>(trace, label);
      c.hold(w);
      Frames(3);
      EXPECT_EQ(w.probe->starts, 0) << label;
      return w;
    };

    const Waiting between = held("Between");
    c.let(between);
    engine->Frame();
    EXPECT_EQ(between.probe->starts, 1) << "let between frames";

    const Waiting byUpdate = held("ByUpdate");
    bool let = false;
    GameObject::Create("Doer")->AddComponent<Doer>([&] {
      if (!std::exchange(let, true)) c.let(byUpdate);
    });
    engine->Frame();
    EXPECT_EQ(byUpdate.probe->starts, 0);
    engine->Frame();
    EXPECT_EQ(byUpdate.probe->starts, 1) << "let by an Update";

    const Waiting byStart = held("ByStart");
    GameObject::Create("Starter")->AddComponent<Starter>([&] { c.let(byStart); });
    engine->Frame();
    EXPECT_EQ(byStart.probe->starts, 0) << "the pass had gone by it when the other's Start let it";
    engine->Frame();
    EXPECT_EQ(byStart.probe->starts, 1) << "let by a Start";
    trace.Take();
  }
}

struct FixedCase {
  const char* name;
  double frameDelta;
  double timeScale;
  double fixedDelta;
  int frames;
  int fixedUpdates;
};

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  const FixedCase cases[] = {
      {"one step per frame of 0.02", 0.02, 1.0, 0.02, 10, 10},
      {"long frames run several steps", 0.05, 1.0, 0.02, 2, 5},
      {"short frames skip steps", 0.01, 1.0, 0.02, 10, 5},
      {"half speed halves the steps", 0.02, 0.5, 0.02, 10, 5},
      {"double speed doubles them", 0.02, 2.0, 0.02, 10, 20},
      {"time scale zero freezes them", 0.02, 0.0, 0.02, 10, 0},
      {"a smaller fixed step runs more often", 0.02, 1.0, 0.01, 10, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart({});
    BootEmpty();
    auto probe = GameObject::Create("A")->AddComponent<Probe>(trace, "A");
    engine->Frame(0.0);  // starts the component without a fixed step
    engine::Time::SetTimeScale(c.timeScale);
    engine::Time::SetFixedDeltaTime(c.fixedDelta);
    for (int i = 0; i < c.frames; ++i) engine->Frame(c.frameDelta);
    EXPECT_EQ(probe->fixedUpdates, c.fixedUpdates);
    EXPECT_EQ(probe->updates, c.frames + 1);
  }
}

// Root(A) -> Child(B) -> Grand(C), and Root -> Off(D) which is inactive itself and never woke.
struct Tree {
  Ref<GameObject> root, child, grand, off;
  Ref<Probe> a, b, c, d;
};

struct ActivationCase {
  const char* name;
  std::function<void(Tree&)> setup;
  std::function<void(Tree&)> act;
  Lines heard;
};

TEST_F(LifecycleTest, ActivationNotifiesEveryComponentWhoseActiveInHierarchyChanges) {
  const auto none = [](Tree&) {};
  const ActivationCase cases[] = {
      {"deactivating the root disables its active subtree", none,
       [](Tree& t) { t.root->SetActive(false); }, {"A.OnDisable", "B.OnDisable", "C.OnDisable"}},
      {"reactivating the root enables it again", [](Tree& t) { t.root->SetActive(false); },
       [](Tree& t) { t.root->SetActive(true); }, {"A.OnEnable", "B.OnEnable", "C.OnEnable"}},
      {"deactivating a child leaves its parent alone", none, [](Tree& t) { t.child->SetActive(false); },
       {"B.OnDisable", "C.OnDisable"}},
      {"a child switched off under an inactive parent hears nothing",
       [](Tree& t) { t.root->SetActive(false); }, [](Tree& t) { t.child->SetActive(false); }, {}},
      {"activating a parent skips a child that is off itself",
       [](Tree& t) {
         t.child->SetActive(false);
         t.root->SetActive(false);
       },
       [](Tree& t) { t.root->SetActive(true); }, {"A.OnEnable"}},
      {"the first activation wakes the waiting component", none, [](Tree& t) { t.off->SetActive(true); },
       {"D.Awake", "D.OnEnable"}},
      {"setting the same state again is silent", none, [](Tree& t) { t.root->SetActive(true); }, {}},
      {"a disabled component hears nothing", [](Tree& t) { t.b->SetEnabled(false); },
       [](Tree& t) { t.root->SetActive(false); }, {"A.OnDisable", "C.OnDisable"}},
      {"moving under an inactive parent disables", none,
       [](Tree& t) { t.grand->SetParent(t.off); }, {"C.OnDisable"}},
      {"moving back out enables", [](Tree& t) { t.grand->SetParent(t.off); },
       [](Tree& t) { t.grand->SetParent(t.root); }, {"C.OnEnable"}},
      {"disabling and enabling the component itself", none,
       [](Tree& t) {
         t.a->SetEnabled(false);
         t.a->SetEnabled(true);
       },
       {"A.OnDisable", "A.OnEnable"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t;
    t.root = GameObject::Create("Root");
    t.a = t.root->AddComponent<Probe>(trace, "A");
    t.child = GameObject::Create("Child", t.root);
    t.b = t.child->AddComponent<Probe>(trace, "B");
    t.grand = GameObject::Create("Grand", t.child);
    t.c = t.grand->AddComponent<Probe>(trace, "C");
    t.off = GameObject::Create("Off", t.root);
    t.off->SetActive(false);
    t.d = t.off->AddComponent<Probe>(trace, "D");
    c.setup(t);
    trace.Take();
    c.act(t);
    EXPECT_EQ(trace.Take(), c.heard);
    engine::DestroyImmediate(*t.root);
    trace.Take();
  }
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsTheParentsButActiveSelfDoesNot) {
  auto root = GameObject::Create("Root");
  auto child = GameObject::Create("Child", root);
  auto probe = child->AddComponent<Probe>(trace, "B");
  root->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(probe->enabled());
  EXPECT_FALSE(probe->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  auto target = GameObject::Create("Target");
  auto probe = target->AddComponent<Probe>(trace, "T", true);
  bool aliveRightAfterDestroy = false;
  GameObject::Create("Killer")->AddComponent<Doer>([&] {
    if (!target) return;
    engine::Destroy(target);
    aliveRightAfterDestroy = static_cast<bool>(target) && target->IsDestroyRequested();
  });
  trace.Take();
  engine->Frame();
  EXPECT_TRUE(aliveRightAfterDestroy);
  EXPECT_EQ(trace.Take(), (Lines{"T.Start", "T.Update", "T.LateUpdate", "T.OnDisable", "T.OnDestroy"}));
  EXPECT_FALSE(target);
  EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, DestroyingAnObjectTakesItsChildrenWithIt) {
  auto root = GameObject::Create("Root");
  root->AddComponent<Probe>(trace, "A");
  auto child = GameObject::Create("Child", root);
  auto b = child->AddComponent<Probe>(trace, "B");
  auto sleeper = GameObject::Create("Sleeper", root);
  sleeper->SetActive(false);
  sleeper->AddComponent<Probe>(trace, "Z");  // never woke, so hears nothing
  engine->Frame();
  trace.Take();
  engine::Destroy(root);
  engine::Destroy(root);  // a second request changes nothing
  engine->Frame();
  EXPECT_EQ(trace.Take(), (Lines{"A.OnDisable", "B.OnDisable", "B.OnDestroy", "A.OnDestroy"}));
  EXPECT_FALSE(root);
  EXPECT_FALSE(child);
  EXPECT_FALSE(sleeper);
  EXPECT_FALSE(b);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObjectAndSiblings) {
  auto go = GameObject::Create("A");
  auto first = go->AddComponent<Probe>(trace, "First");
  auto second = go->AddComponent<Probe>(trace, "Second");
  engine->Frame();
  trace.Take();
  engine::Destroy(Ref<engine::Component>(first));
  engine->Frame();
  EXPECT_EQ(trace.Take(), (Lines{"First.OnDisable", "First.OnDestroy"}));
  EXPECT_FALSE(first);
  EXPECT_TRUE(go);
  EXPECT_EQ(go->GetComponent<Probe>(), second);
  EXPECT_EQ(go->GetComponents<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, DestroyImmediateActsAtOnce) {
  auto go = GameObject::Create("A");
  auto probe = go->AddComponent<Probe>(trace, "A");
  auto other = GameObject::Create("B");
  auto otherProbe = other->AddComponent<Probe>(trace, "B");
  trace.Take();

  engine::DestroyImmediate(*probe);
  EXPECT_EQ(trace.Take(), (Lines{"A.OnDisable", "A.OnDestroy"}));
  EXPECT_FALSE(probe);
  EXPECT_FALSE(go->GetComponent<Probe>());

  engine::DestroyImmediate(*other);
  EXPECT_EQ(trace.Take(), (Lines{"B.OnDisable", "B.OnDestroy"}));
  EXPECT_FALSE(other);
  EXPECT_FALSE(otherProbe);
  Frames(2);  // nothing left over to tear down twice
  EXPECT_TRUE(trace.Take().empty());
}

TEST_F(LifecycleTest, RefsReadEmptyOnceTheirObjectIsGone) {
  Ref<GameObject> never;
  EXPECT_FALSE(never);
  EXPECT_TRUE(never == nullptr);

  auto go = GameObject::Create("A");
  Ref<engine::Component> asBase = go->AddComponent<Probe>(trace, "A");
  EXPECT_TRUE(asBase.As<Probe>());
  EXPECT_FALSE(asBase.As<Doer>());
  const Ref<GameObject> copy = go;
  engine::Destroy(go);
  engine->Frame();
  EXPECT_FALSE(copy);
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_FALSE(asBase);
  EXPECT_FALSE(asBase.As<Probe>());
}

TEST_F(LifecycleTest, QuitTellsEveryLiveComponentThenTearsDown) {
  GameObject::Create("A")->AddComponent<Probe>(trace, "A");
  auto asleep = GameObject::Create("Asleep");
  asleep->SetActive(false);
  asleep->AddComponent<Probe>(trace, "Z");
  auto keeper = GameObject::Create("Keeper");
  keeper->AddComponent<Probe>(trace, "K");
  engine::SceneManager::DontDestroyOnLoad(*keeper);
  engine->Frame();
  trace.Take();

  engine->Quit();
  EXPECT_EQ(trace.Take(), (Lines{"A.OnApplicationQuit", "K.OnApplicationQuit", "A.OnDisable", "A.OnDestroy",
                                 "K.OnDisable", "K.OnDestroy"}));
  EXPECT_TRUE(engine->hasQuit());
  const auto frame = engine::Time::frameCount();
  engine->Frame();
  EXPECT_EQ(engine::Time::frameCount(), frame);
}

TEST_F(LifecycleTest, QuitTearsDownEveryLoadedScene) {
  GameObject::Create("A")->AddComponent<Probe>(trace, "A");
  for (const char* name : {"Level", "Extra"}) {
    engine::SceneManager::Register(name, [this, name](engine::Scene&) {
      GameObject::Create(name)->AddComponent<Probe>(trace, name);
    });
    engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
  }
  Frames(3);
  trace.Take();
  engine->Quit();
  EXPECT_EQ(trace.Take(), (Lines{"A.OnApplicationQuit", "Level.OnApplicationQuit", "Extra.OnApplicationQuit",
                                 "A.OnDisable", "A.OnDestroy", "Level.OnDisable", "Level.OnDestroy",
                                 "Extra.OnDisable", "Extra.OnDestroy"}));
}

TEST_F(LifecycleTest, ApplicationQuitFinishesTheFrameFirst) {
  auto probe = GameObject::Create("A")->AddComponent<Probe>(trace, "A", true);
  GameObject::Create("Quitter")->AddComponent<Doer>([] { engine::Application::Quit(); });
  trace.Take();
  engine->Frame();
  EXPECT_EQ(trace.Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate", "A.OnApplicationQuit", "A.OnDisable",
                                 "A.OnDestroy"}));
  EXPECT_TRUE(engine->hasQuit());
}

TEST_F(LifecycleTest, QuitCalledInsideAFrameWaitsForItsEnd) {
  GameObject::Create("Quitter")->AddComponent<Doer>([this] { engine->Quit(); });
  auto probe = GameObject::Create("A")->AddComponent<Probe>(trace, "A", true);
  trace.Take();
  engine->Frame();
  EXPECT_EQ(trace.Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate", "A.OnApplicationQuit", "A.OnDisable",
                                 "A.OnDestroy"}));
  EXPECT_TRUE(engine->hasQuit());
}

// Destroys its own object from one of its hooks.
class SelfDestructs : public engine::Component {
 public:
  enum class When { Awake, OnEnable, OnDisable };
  SelfDestructs(Trace& trace, When when) : _trace(trace), _when(when) {}

 protected:
  void Awake() override { Maybe(When::Awake); }
  void OnEnable() override { Maybe(When::OnEnable); }
  void OnDisable() override { Maybe(When::OnDisable); }
  void OnDestroy() override { _trace.Add("OnDestroy"); }

 private:
  void Maybe(When when) {
    if (when == _when) engine::DestroyImmediate(gameObject());
  }
  Trace& _trace;
  When _when;
};

TEST_F(LifecycleTest, AnObjectDestroyedAtOnceByItsOwnHookIsGoneCleanly) {
  using When = SelfDestructs::When;
  struct Case {
    const char* name;
    When when;
    bool startActive;
    std::function<void(GameObject&)> toggle;
  };
  const Case cases[] = {
      {"in Awake, while being added", When::Awake, true, [](GameObject&) {}},
      {"in OnEnable, while being added", When::OnEnable, true, [](GameObject&) {}},
      {"in Awake, on first activation", When::Awake, false, [](GameObject& g) { g.SetActive(true); }},
      {"in OnEnable, on activation", When::OnEnable, false, [](GameObject& g) { g.SetActive(true); }},
      {"in OnDisable, on deactivation", When::OnDisable, true, [](GameObject& g) { g.SetActive(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = GameObject::Create("Parent");
    auto go = GameObject::Create("Doomed", parent);
    go->SetActive(c.startActive);
    auto sibling = go->AddComponent<Probe>(trace, "S");
    go->AddComponent<SelfDestructs>(trace, c.when);
    if (go) c.toggle(*go);
    EXPECT_FALSE(go);
    EXPECT_FALSE(sibling);
    EXPECT_EQ(parent->childCount(), 0);
    Frames(1);
    trace.Take();
  }
}

}  // namespace
