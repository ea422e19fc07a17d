// Routines: where each kind of wait resumes, stopping, and what ends a routine with its owner.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Probe.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Time;
using enginetest::Doer;
using enginetest::Host;
using enginetest::NoteAfterWait;
using enginetest::Probe;
using enginetest::Trace;
using Lines = std::vector<std::string>;

// Starts small coroutines on a component and checks, by frame number or tick count, when each one
// resumes and what ends it. The coroutines report through pointers to variables that must outlive
// them, mostly locals of the test. Tests advance the engine's frames by hand, which makes the
// expected numbers exact. Two further components start work from OnDisable and OnDestroy, to cover
// routines begun while their owner is going away. kNever is the starting value of a recorded frame
// and stays there if the routine does not resume.
constexpr std::int64_t kNever = -1;

// Records the frame in which the wait let the routine go on, which makes one body serve for every
// kind of wait.
template <class W>
Routine ResumeAfter(W wait, std::int64_t* resumedAt) {
  co_await std::move(wait);
  *resumedAt = Time::frameCount();
}

// Ticks once as it starts and once more in each frame that resumes it, so two frames leave 3
// ticks. It has no end of its own, so a test must stop it or destroy its owner before the counter
// goes out of scope.
Routine Loop(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::NextFrame{};
  }
}

Routine TwoStages(int* stage) {
  *stage = 1;
  co_await engine::NextFrame{};
  *stage = 2;
}

// Started before frame 1 with frames at 3, it resumes in frames 1, 2 and 3 and records 3.
Routine CountFrames(int frames, std::int64_t* endedAt) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  *endedAt = Time::frameCount();
}

// The inner routine runs up to its first wait inside StartCoroutine, so it is already under way
// when the outer one begins to wait on its handle.
Routine AwaitOther(engine::Component* host, std::int64_t* innerEnded, std::int64_t* resumedAt) {
  const auto inner = host->StartCoroutine(CountFrames(3, innerEnded));
  co_await inner;
  *resumedAt = Time::frameCount();
}

// Takes the shared pointer by value, so the coroutine's own copy keeps the operation alive across
// the wait.
Routine AwaitLoad(std::shared_ptr<engine::AsyncOperation> op, bool* loadedWhenResumed) {
  co_await op;
  *loadedWhenResumed = op->isDone() && engine::SceneManager::GetSceneByName("Level");
}

// With true the exception arises while StartCoroutine is still running the body; with false it
// comes out of a later resume within a frame.
Routine Throws(bool beforeAnyWait) {
  if (beforeAnyWait) throw std::runtime_error("boom");
  co_await engine::NextFrame{};
  throw std::runtime_error("boom");
}

class RoutineTest : public enginetest::TracedTest {
 protected:
  RoutineTest() {
    BootEmpty();
    go = GameObject::Create("Host");
    host = go->AddComponent<Host>();
  }
  Ref<GameObject> go;
  Ref<Host> host;
};

TEST_F(RoutineTest, BodyRunsAtOnceUpToItsFirstWait) {
  int stage = 0;
  const auto handle = host->StartCoroutine(TwoStages(&stage));
  EXPECT_EQ(stage, 1);
  EXPECT_TRUE(handle.IsRunning());
  engine->Frame();
  EXPECT_EQ(stage, 2);
  EXPECT_TRUE(handle.IsDone());
}

struct WaitCase {
  const char* name;
  double timeScale;
  // A factory rather than a ready routine, since the variable to write to exists only once the
  // case runs.
  std::function<Routine(std::int64_t*)> start;
  std::int64_t resumesInFrame;
};

TEST_F(RoutineTest, EachWaitResumesInItsFrame) {
  using namespace engine;
  // At 1/60 s a frame, 0.1 s takes 6 frames. At half speed each frame adds only 1/120 s of scaled
  // time, so it takes 12, and at scale zero scaled time stands still while real time still needs
  // 6.
  const WaitCase cases[] = {
      {"next frame", 1.0, [](auto* at) { return ResumeAfter(NextFrame{}, at); }, 1},
      {"zero seconds still waits a frame", 1.0, [](auto* at) { return ResumeAfter(WaitForSeconds{0}, at); }, 1},
      {"seconds on scaled time", 1.0, [](auto* at) { return ResumeAfter(WaitForSeconds{0.1}, at); }, 6},
      {"seconds at half speed", 0.5, [](auto* at) { return ResumeAfter(WaitForSeconds{0.1}, at); }, 12},
      {"seconds frozen at time scale zero", 0.0,
       [](auto* at) { return ResumeAfter(WaitForSeconds{0.1}, at); }, kNever},
      {"real seconds ignore the time scale", 0.0,
       [](auto* at) { return ResumeAfter(WaitForSecondsRealtime{0.1}, at); }, 6},
      {"until, already true, waits a frame", 1.0,
       [](auto* at) { return ResumeAfter(WaitUntil{[] { return true; }}, at); }, 1},
      {"while, already false, waits a frame", 1.0,
       [](auto* at) { return ResumeAfter(WaitWhile{[] { return false; }}, at); }, 1},
      {"until the predicate holds", 1.0,
       [](auto* at) { return ResumeAfter(WaitUntil{[] { return Time::frameCount() >= 4; }}, at); }, 4},
      {"while the predicate holds", 1.0,
       [](auto* at) { return ResumeAfter(WaitWhile{[] { return Time::frameCount() < 4; }}, at); }, 4},
      {"end of frame", 1.0, [](auto* at) { return ResumeAfter(WaitForEndOfFrame{}, at); }, 1},
      // Frames of 1/60 s reach the first 0.02 s fixed step in frame 2.
      {"fixed update", 1.0, [](auto* at) { return ResumeAfter(WaitForFixedUpdate{}, at); }, 2},
      {"fixed update frozen at time scale zero", 0.0,
       [](auto* at) { return ResumeAfter(WaitForFixedUpdate{}, at); }, kNever},
      {"a finished routine handle", 1.0, [](auto* at) { return ResumeAfter(RoutineHandle{}, at); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected frames are absolute, so each case needs a fresh engine whose frame count starts
    // over. The fixture's host belongs to the engine before it, hence a new one below.
    Restart({});
    BootEmpty();
    auto h = GameObject::Create("Host")->AddComponent<Host>();
    Time::SetTimeScale(c.timeScale);
    std::int64_t resumedAt = kNever;
    h->StartCoroutine(c.start(&resumedAt));
    // Even a wait that is already satisfied must not resume within StartCoroutine.
    EXPECT_EQ(resumedAt, kNever);
    // Far beyond the longest finite wait of 12 frames, so a value still at kNever means the wait
    // is frozen and not merely slow.
    Frames(60);
    EXPECT_EQ(resumedAt, c.resumesInFrame);
  }
}

TEST_F(RoutineTest, WaitsBegunDuringUpdateCountFromThatFrame) {
  std::int64_t nextFrame = kNever, untilTrue = kNever, endOfFrame = kNever;
  GameObject::Create("Starter")->AddComponent<Doer>([&] {
    // The callback runs in every Update; the guard starts the three routines once, in the middle
    // of frame 2.
    if (Time::frameCount() != 2) return;
    host->StartCoroutine(ResumeAfter(engine::NextFrame{}, &nextFrame));
    host->StartCoroutine(ResumeAfter(engine::WaitUntil{[] { return true; }}, &untilTrue));
    host->StartCoroutine(ResumeAfter(engine::WaitForEndOfFrame{}, &endOfFrame));
  });
  Frames(4);
  EXPECT_EQ(nextFrame, 3);
  EXPECT_EQ(untilTrue, 3);
  // The end of frame 2 still lay ahead when the wait began, so this one resumes in the same frame
  // while the other two wait for frame 3.
  EXPECT_EQ(endOfFrame, 2);
}

TEST_F(RoutineTest, PredicateIsTestedOncePerFrameFromTheNextFrame) {
  int calls = 0;
  std::int64_t resumedAt = kNever;
  // Counts its own evaluations and holds only on the fifth, so an extra test at the start or
  // within a frame would show in the count and bring the resume forward.
  host->StartCoroutine(ResumeAfter(engine::WaitUntil{[&] { return ++calls == 5; }}, &resumedAt));
  EXPECT_EQ(calls, 0);
  Frames(4);
  EXPECT_EQ(calls, 4);
  // Runs to frame 7, past the resume in frame 5: a predicate that has held must not be asked
  // again.
  Frames(3);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(resumedAt, 5);
}

TEST_F(RoutineTest, EndOfFrameAndFixedUpdateResumeAfterTheirPhase) {
  GameObject::Create("A")->AddComponent<Probe>(trace, "A", true);
  // Lets the probe get its starting hooks over with, for Take to discard. With no time passing,
  // nothing is added towards the next fixed step.
  engine->Frame(0.0);
  trace.Take();
  host->StartCoroutine(NoteAfterWait(engine::WaitForFixedUpdate{}, &trace, "routine.FixedUpdate"));
  host->StartCoroutine(NoteAfterWait(engine::WaitForEndOfFrame{}, &trace, "routine.EndOfFrame"));
  // Exactly one fixed step long, so FixedUpdate runs once in this frame and each routine's line
  // has one possible place in the trace.
  engine->Frame(0.02);
  EXPECT_EQ(trace.Take(),
            (Lines{"A.FixedUpdate", "routine.FixedUpdate", "A.Update", "A.LateUpdate", "routine.EndOfFrame"}));
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineResumesOnlyOnceItEnded) {
  std::int64_t innerEnded = kNever, resumedAt = kNever;
  host->StartCoroutine(AwaitOther(host.Get(), &innerEnded, &resumedAt));
  // One frame short of the three the inner routine needs.
  Frames(2);
  EXPECT_EQ(resumedAt, kNever);
  Frames(3);
  EXPECT_EQ(innerEnded, 3);
  // Resuming in the frame the inner routine ended or in the one after are both accepted; only
  // resuming earlier or later is an error.
  EXPECT_GE(resumedAt, innerEnded);
  EXPECT_LE(resumedAt, innerEnded + 1);
}

TEST_F(RoutineTest, WaitingOnASceneLoadResumesWithTheSceneLoaded) {
  engine::SceneManager::Register("Level", [](engine::Scene&) {});
  bool loadedWhenResumed = false;
  const auto op = engine::SceneManager::LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
  const auto handle = host->StartCoroutine(AwaitLoad(op, &loadedWhenResumed));
  // How many frames a load takes is not laid down here, so the engine runs until the routine is
  // done instead of for a fixed count.
  EXPECT_TRUE(engine->RunUntil([&] { return handle.IsDone(); }, 1.0));
  EXPECT_TRUE(loadedWhenResumed);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  int a = 0, b = 0, c = 0;
  const auto ha = host->StartCoroutine(Loop(&a));
  host->StartCoroutine(Loop(&b));
  host->StartCoroutine(Loop(&c));
  Frames(2);
  host->StopCoroutine(ha);
  EXPECT_TRUE(ha.IsDone());
  Frames(2);
  // One tick at the start and two frames make 3 for the stopped routine; the others had two more
  // frames and stand at 5.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
  host->StopAllCoroutines();
  Frames(2);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(c, 5);
}

struct OwnerCase {
  const char* name;
  std::function<void(GameObject& parent, GameObject& object, Host& host)> act;
  bool keepsRunning;
};

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesButDisablingDoesNot) {
  const OwnerCase cases[] = {
      {"deactivating the object", [](GameObject&, GameObject& o, Host&) { o.SetActive(false); }, false},
      {"deactivating and reactivating the object",
       [](GameObject&, GameObject& o, Host&) {
         o.SetActive(false);
         o.SetActive(true);
       },
       false},
      {"deactivating a parent", [](GameObject& p, GameObject&, Host&) { p.SetActive(false); }, false},
      {"destroying the component", [](GameObject&, GameObject&, Host& h) { engine::Destroy(h); }, false},
      {"destroying the component at once", [](GameObject&, GameObject&, Host& h) { engine::DestroyImmediate(h); },
       false},
      {"destroying the object", [](GameObject&, GameObject& o, Host&) { engine::Destroy(o); }, false},
      {"disabling the component", [](GameObject&, GameObject&, Host& h) { h.SetEnabled(false); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tree for each case, since the act may destroy or deactivate any part of it.
    auto parent = GameObject::Create("Parent");
    auto object = GameObject::Create("Object", parent);
    auto owner = object->AddComponent<Host>();
    int ticks = 0;
    const auto handle = owner->StartCoroutine(Loop(&ticks));
    c.act(*parent, *object, *owner);
    engine->Frame();  // lets a deferred destroy land
    // Counted only after the act has settled, so a tick during the frame of a deferred destroy is
    // not held against it.
    const int before = ticks;
    Frames(3);
    EXPECT_EQ(ticks, c.keepsRunning ? before + 3 : before);
    // The handle is asked after its owner may have been destroyed, and must still answer.
    EXPECT_EQ(handle.IsRunning(), c.keepsRunning);
    // The disabled component's loop is still running and writes to ticks, so its owner has to go
    // before ticks leaves scope.
    engine::DestroyImmediate(*parent);
  }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  go->SetActive(false);
  int stage = 0;
  const auto handle = host->StartCoroutine(TwoStages(&stage));
  EXPECT_FALSE(handle);
  // A refused routine does not even run up to its first wait, unlike one that is accepted.
  EXPECT_EQ(stage, 0);
  EXPECT_TRUE(log.Contains("Coroutine couldn't be started because the the game object 'Host' is inactive!"));
  // The refusal is final: the routine was not queued to start once the object is active again.
  go->SetActive(true);
  engine->Frame();
  EXPECT_EQ(stage, 0);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEndsWhileOthersGoOn) {
  for (const bool beforeAnyWait : {true, false}) {
    SCOPED_TRACE(beforeAnyWait ? "throws at once" : "throws after a wait");
    log.Clear();
    int ticks = 0;
    const auto loop = host->StartCoroutine(Loop(&ticks));
    const auto failing = host->StartCoroutine(Throws(beforeAnyWait));
    Frames(2);
    EXPECT_TRUE(failing.IsDone());
    EXPECT_TRUE(log.Contains("[Engine] A routine failed: boom"));
    // The log is cleared at the start of each round, so this counts one report for each failure.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    EXPECT_EQ(ticks, 3);
    // The loop counts into a local of this round and must not run on into the next.
    host->StopCoroutine(loop);
  }
}

// Tries to start a routine as it is disabled, as a component winding down might.
class StartsOnDisable : public engine::Component {
 public:
  int ticks = 0;
  bool activeInOnDisable = true;
  engine::RoutineHandle handle;

 protected:
  void OnDisable() override {
    // Shows that the object already counts as inactive inside this hook, which is why the start
    // below is refused.
    activeInOnDisable = isActiveAndEnabled();
    handle = StartCoroutine(Loop(&ticks));
  }
};

// Starts a routine and a repeating delayed call as it is destroyed: nothing stops them on the way
// out, so they end because their owner is gone (still held by the engine, or already freed).
class StartsOnDestroy : public engine::Component {
 public:
  int ticks = 0;
  int calls = 0;
  engine::RoutineHandle handle;
  bool invokingOnDestroy = false;

 protected:
  void OnDestroy() override {
    handle = StartCoroutine(Loop(&ticks));
    // With neither delay nor interval, a call that outlived its owner would soon show in the
    // count.
    InvokeRepeating("k", 0.0, 0.0, [this] { ++calls; });
    // Proves that the call was accepted; otherwise a count of zero could just mean that nothing
    // had been scheduled.
    invokingOnDestroy = IsInvoking("k");
  }
};

TEST_F(RoutineTest, WorkStartedAsItsOwnerIsDestroyedEndsWithIt) {
  struct Case {
    const char* name;
    std::function<void(GameObject& object, engine::Component& owner)> destroy;
  };
  const Case cases[] = {
      {"component destroyed at once", [](GameObject&, engine::Component& c) { engine::DestroyImmediate(c); }},
      {"component destroyed at the frame's end", [](GameObject&, engine::Component& c) { engine::Destroy(c); }},
      {"object destroyed at once", [](GameObject& g, engine::Component&) { engine::DestroyImmediate(g); }},
      {"object destroyed at the frame's end", [](GameObject& g, engine::Component&) { engine::Destroy(g); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto object = GameObject::Create("Object");
    auto owner = object->AddComponent<StartsOnDestroy>();
    // Shares ownership of the component, so that its counters and handle can be read after the
    // engine has let go of it.
    const std::shared_ptr<StartsOnDestroy> held = std::static_pointer_cast<StartsOnDestroy>(
        std::const_pointer_cast<engine::Object>(owner->shared_from_this()));
    Frames(1);
    c.destroy(*object, *held);
    // Gives a deferred destroy time to land and a surviving loop or call the frames to betray
    // itself.
    Frames(3);
    EXPECT_TRUE(held->invokingOnDestroy);
    EXPECT_EQ(held->ticks, 1);  // the body's first run only
    EXPECT_TRUE(held->handle.IsDone());
    EXPECT_EQ(held->calls, 0);
  }
}

TEST_F(RoutineTest, NoRoutineStartedWhileDeactivatingOutlivesTheDeactivation) {
  struct Case {
    const char* name;
    std::function<void(GameObject& parent, GameObject& object, GameObject& closed)> act;
  };
  const Case cases[] = {
      {"deactivating the object", [](GameObject&, GameObject& o, GameObject&) { o.SetActive(false); }},
      {"deactivating its parent", [](GameObject& p, GameObject&, GameObject&) { p.SetActive(false); }},
      {"moving it under an inactive parent",
       [](GameObject&, GameObject& o, GameObject& closed) { o.SetParent(engine::RefTo(&closed)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = GameObject::Create("Parent");
    auto object = GameObject::Create("Object", parent);
    auto closed = GameObject::Create("Closed");
    // Deactivated before anything moves under it, so in the third case the move alone makes the
    // object inactive.
    closed->SetActive(false);
    auto owner = object->AddComponent<StartsOnDisable>();
    c.act(*parent, *object, *closed);
    Frames(3);
    EXPECT_FALSE(owner->activeInOnDisable);
    EXPECT_FALSE(owner->handle);
    EXPECT_EQ(owner->ticks, 0);
    EXPECT_TRUE(log.Contains("Coroutine couldn't be started because the the game object 'Object' is inactive!"));
    // The next case has to produce its own message instead of passing on this one's.
    log.Clear();
    // Both trees are removed, because in the third case the object now hangs under closed and
    // would not go with its first parent.
    engine::DestroyImmediate(*parent);
    engine::DestroyImmediate(*closed);
  }
}

}  // namespace
