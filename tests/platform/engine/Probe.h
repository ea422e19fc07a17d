#pragma once
// A component that writes every lifecycle call it hears into a shared trace as "<label>.<hook>",
// so that tests compare whole call orders at once.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/All.h"
#include "helpers/EngineTest.h"

namespace enginetest {

struct Trace {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  // The lines heard since the last Take.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Probe : public engine::Component {
 public:
  // Per-frame hooks are only counted unless traceFrames asks for them in the trace too.
  Probe(Trace& trace, std::string label, bool traceFrames = false)
      : _trace(trace), _label(std::move(label)), _traceFrames(traceFrames) {}

  int starts = 0, updates = 0, lateUpdates = 0, fixedUpdates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    ++starts;
    Note("Start");
  }
  void Update() override {
    ++updates;
    if (_traceFrames) Note("Update");
  }
  void LateUpdate() override {
    ++lateUpdates;
    if (_traceFrames) Note("LateUpdate");
  }
  void FixedUpdate() override {
    ++fixedUpdates;
    if (_traceFrames) Note("FixedUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }
  void OnApplicationFocus(bool hasFocus) override {
    Note(hasFocus ? "OnApplicationFocus(true)" : "OnApplicationFocus(false)");
  }
  void OnApplicationPause(bool paused) override {
    Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
  }

  void Note(const char* hook) { _trace.Add(_label + "." + hook); }

 private:
  Trace& _trace;
  std::string _label;
  bool _traceFrames;
};

// A component with no behaviour of its own, to start routines and delayed calls on.
class Host : public engine::Component {};

// Writes line into the trace once the routine's wait is over. Static: clang 14 under the
// sanitizers cannot emit this coroutine as an inline template shared between units ("Cannot
// represent a difference across sections").
template <class W>
static engine::Routine NoteAfterWait(W wait, Trace* trace, std::string line) {
  co_await std::move(wait);
  trace->Add(std::move(line));
}

// Runs a test's callback in each of its Updates, to act from inside a frame.
class Doer : public engine::Component {
 public:
  explicit Doer(std::function<void()> onUpdate) : _onUpdate(std::move(onUpdate)) {}

 protected:
  void Update() override { _onUpdate(); }

 private:
  std::function<void()> _onUpdate;
};

// A test whose probes write into one trace; the engine goes first, since its teardown still writes.
class TracedTest : public EngineTest {
 protected:
  ~TracedTest() override { engine.reset(); }
  Trace trace;
};

}  // namespace enginetest
