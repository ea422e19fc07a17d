#pragma once
// The engine's private state, shared by the engine's own source files only.
#include <array>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"

namespace engine {

struct TimeState {
  std::int64_t frame = 0;
  std::int64_t fixedStep = 0;
  double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, realtime = 0;
  double fixedDelta = 0.02, fixedAccumulator = 0, fixedTime = 0, scale = 1.0;
  UtcTime utcStart{};
  std::chrono::minutes localOffset{0};
};

struct RoutineEntry {
  std::weak_ptr<const Object> owner;
  const Component* ownerKey = nullptr;
  std::coroutine_handle<Routine::promise_type> handle;
  RoutineState state;  // in the entry, as the frame's passes read both; handles hold it through the entry
  std::int64_t fixedStepAtWait = 0;
  bool running = false;
};

struct InvokeEntry {
  std::weak_ptr<const Object> owner;
  const Component* ownerKey = nullptr;
  std::string key;
  double due = 0;
  std::optional<double> rate;  // none: once
  std::int64_t startFrame = 0;
  std::function<void()> fn;
  bool cancelled = false;
};

struct SceneOp {
  std::shared_ptr<AsyncOperation> op;
  std::string name;
  bool load = true;
  LoadSceneMode mode = LoadSceneMode::Additive;
  int framesLeft = 1;
  int framesTotal = 1;
  std::int64_t requestedInFrame = 0;  // counting starts with the frame after this one
  std::weak_ptr<Scene> target;
};

struct PostedTask {
  double delay = 0;  // real seconds, counted from the frame the task was posted in
  double due = 0;    // real time at which it runs, set once the frame loop accepts it
  std::uint64_t order = 0;
  std::function<void()> fn;
};

// Phase's values, from 0 up.
inline constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::Animate) + 1;

struct Engine::Impl {
  Engine& engine;
  TimeState t;

  std::map<std::string, SceneBuilder> sceneRegistry;
  std::map<std::string, Template> templates;
  std::vector<std::shared_ptr<Scene>> loaded;  // in load order
  std::shared_ptr<Scene> survivors;            // objects marked to survive scene loads
  std::weak_ptr<Scene> active;

  std::shared_ptr<Scene> buildingScene;
  int buildDepth = 0;
  std::vector<std::weak_ptr<GameObject>> built;

  std::vector<std::shared_ptr<Component>> components;  // creation order
  // Those of the components that have not started yet, and those with an update hook of their own,
  // in creation order; each goes when its component leaves the list above.
  std::vector<Component*> unstarted, updating, lateUpdating, fixedUpdating;
  bool componentsWentGone = false;  // since the lists above last lost their gone ones
  // The tree's stamp (GameObject::TreeStamp) as the last pass over the unstarted ones began: what
  // lets a component start (it is added, woken, enabled, its object activated) changes the stamp,
  // so while it stands the ones left waiting still wait, and the pass is spared.
  std::uint64_t startsLookedAt = 0;
  std::vector<std::shared_ptr<RoutineEntry>> routines;
  std::vector<std::shared_ptr<InvokeEntry>> invokes;
  // Live components by exact type id and live objects by tag, each list in no particular order:
  // lookups by type and tag read these instead of walking the scenes (Lookups.cpp).
  std::vector<std::vector<Component*>> componentsByType;
  std::unordered_map<std::string, std::vector<GameObject*>> objectsByTag;
  // The lists last put into walk order, each with the list it was made from, while the tree stands
  // (GameObject::TreeStamp): the same few lookups come every frame.
  struct WalkOrders {
    std::uint64_t tree = 0;
    std::vector<std::pair<std::vector<Component*>, std::vector<Component*>>> sorted;
  };
  WalkOrders walkOrders;
  std::vector<std::weak_ptr<Object>> pendingDestroy;
  std::vector<SceneOp> sceneOps;

  // Any thread posts into the inbox; the frame loop alone owns the accepted tasks and the clock.
  std::mutex postedMutex;
  std::vector<PostedTask> postedInbox;
  std::uint64_t postedOrder = 0;
  std::vector<PostedTask> posted;

  struct Hook {
    int id;
    std::function<void()> fn;
  };
  // Each phase's hooks in the order they were added. A pass runs the list as it stood when the pass
  // began: adding or removing a hook makes a new list, so a pass never copies one.
  using Hooks = std::shared_ptr<const std::vector<Hook>>;
  std::array<Hooks, kPhaseCount> hooks;
  int nextHookId = 1;

  int targetFrameRate = -1;
  float screenWidth = 1080.0f;  // the UI's default reference resolution, portrait
  float screenHeight = 1920.0f;
  int sleepTimeout = 0;
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string version = "0.1.0";
  std::string persistentDataPath;
  bool quitRequested = false;
  bool hasQuit = false;
  bool inFrame = false;  // a quit asked for now waits for the frame's end
  std::mt19937 random;

  explicit Impl(Engine& e) : engine(e) {}

  // Lifecycle
  void Awaken(Component& c);
  void ActivateTree(GameObject& go);
  void DeactivateTree(GameObject& go);
  void DestroyObjectNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void MarkGone(GameObject& go);
  void StopRoutinesOf(const Component* c);
  void CancelInvokesOf(const Component* c);
  void BeginBuild(const std::shared_ptr<Scene>& scene);
  void EndBuild();
  // An activated scene is the active one before its objects wake, so what they create lands in it.
  std::shared_ptr<Scene> BuildScene(const std::string& name, bool activate);
  void UnloadSceneNow(const std::shared_ptr<Scene>& scene);
  void DetachFromOwner(GameObject& go);
  void RequestDestroy(Object& o);

  // Indices, kept as objects and components come and go and as tags change
  void IndexComponent(Component& c);
  void UnindexComponent(Component& c);
  void IndexTag(GameObject& go);
  void UnindexTag(GameObject& go);

  // Frame phases
  void RunHooks(Phase phase);
  void FixedSteps();
  void Starts();
  void Updates();
  void LateUpdates();
  void ResumeRoutines(WaitPhase phase);
  void RunInvokes();
  void AcceptPosted();
  void RunPosted();
  void AdvanceSceneOps();
  void EndOfFrame();
  void Teardown();
  void Resume(RoutineEntry& e);
  bool WaitOver(const RoutineEntry& e, WaitPhase phase) const;

  // The component's object's activeInHierarchy, read through the component's own copy.
  static bool ObjectActive(const Component& c) {
    const std::uint64_t stamp = detail::g_activationEpoch.load(std::memory_order_relaxed);
    if (c._objectActiveAt != stamp) {
      c._objectActive = c._gameObject->activeInHierarchy();
      c._objectActiveAt = stamp;
    }
    return c._objectActive;
  }
};

inline Engine::Impl& CurrentImpl() {
  if (!detail::g_currentEngine) detail::NoCurrentEngine();
  return detail::g_currentEngine->impl();
}

}  // namespace engine
