#pragma once
// The engine run: owns the scenes and their objects, the clock and the frame loop. One Engine is
// current at a time; tests make one per case. The frame order is documented in
// docs/architecture.md and pinned by tests.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Time.h"

namespace engine {

class GameObject;
class Component;
class Scene;
class Engine;

struct EngineConfig {
  double frameDelta = 1.0 / 60.0;   // simulated seconds per frame when none is given
  int sceneLoadFrames = 2;          // frames an asynchronous scene load takes
  int sceneUnloadFrames = 1;
  std::uint32_t seed = 1;
  UtcTime utcStart = UtcTime{std::chrono::seconds{1798761600}};  // 2027-01-01T00:00:00Z
};

enum class Phase { Input, FixedStep, LateFrame, Animate };

namespace detail {
extern Engine* g_currentEngine;
[[noreturn]] void NoCurrentEngine();
std::size_t NextStateSlot();
// Each type kept as run state has its own number, learnt once per process: its slot in every run.
template <class T>
std::size_t StateSlot() {
  static const std::size_t slot = NextStateSlot();
  return slot;
}
}  // namespace detail

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();  // tears everything down without the quit hooks
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current() {
    if (!detail::g_currentEngine) detail::NoCurrentEngine();
    return *detail::g_currentEngine;
  }
  static bool HasCurrent();

  // Loads the boot scene at once; its objects wake before the first frame.
  void Boot(const std::string& bootScene);

  void Frame();  // one frame of config.frameDelta
  void Frame(double unscaledDelta);
  void RunFrames(int frames);
  void RunFor(double seconds);
  // Runs frames until pred holds (true) or maxSeconds of game time pass (false).
  bool RunUntil(const std::function<bool()>& pred, double maxSeconds);
  // Paces frames against the wall clock at the target frame rate until seconds pass or quit.
  void RunRealtime(double seconds);

  // OnApplicationQuit to every live component, then everything is torn down; asked for inside a
  // frame, this happens once that frame has ended.
  void Quit();
  bool hasQuit() const;
  void SetFocus(bool hasFocus);
  void SetPause(bool paused);

  // Runs fn on the main thread in the posted-task phase of a later frame, once delay (real seconds,
  // from the frame it was posted in) has passed; tasks due together run in posting order. Safe to
  // call from any thread.
  void Post(std::function<void()> fn, double delayRealtime = 0.0);

  // Platform layers hook into the frame: Input before the fixed steps, FixedStep after each fixed
  // update (physics), Animate after the scene operations and before LateUpdate (tweens, animators),
  // LateFrame after LateUpdate.
  int AddPhaseHook(Phase phase, std::function<void()> hook);
  void RemovePhaseHook(int id);

  // Visits every object of every scene (loaded scenes first, then the surviving objects), depth
  // first; the visitor returns false to stop.
  void VisitObjects(const std::function<bool(GameObject&)>& visitor) const;
  // The same for the objects active in the hierarchy only.
  void VisitActiveObjects(const std::function<bool(GameObject&)>& visitor) const;
  // The same for the scenes' root objects only, in the same order.
  void VisitRootObjects(const std::function<bool(GameObject&)>& visitor) const;

  template <class T>
  T& State() {
    const std::size_t slot = detail::StateSlot<T>();
    if (slot < _states.size() && _states[slot]) return *static_cast<T*>(_states[slot].get());
    return MakeState<T>(slot);
  }

  const EngineConfig& config() const { return _config; }

  struct Impl;
  Impl& impl() { return *_impl; }

 private:
  // Made before its slot is looked up, as making one may make others (and grow the list).
  template <class T>
  T& MakeState(std::size_t slot) {
    auto made = std::make_shared<T>();
    if (slot >= _states.size()) _states.resize(slot + 1);
    _states[slot] = std::move(made);
    return *static_cast<T*>(_states[slot].get());
  }

  EngineConfig _config;
  std::unique_ptr<Impl> _impl;
  std::vector<std::shared_ptr<void>> _states;  // by StateSlot
};

}  // namespace engine
