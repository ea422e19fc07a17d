#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "Activation.h"
#include "EngineImpl.h"
#include "engine/Log.h"

namespace engine {

namespace detail {
Engine* g_currentEngine = nullptr;

void NoCurrentEngine() {
  throw std::logic_error("[Engine] No engine is running: create an engine::Engine first");
}

std::size_t NextStateSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}
}  // namespace detail

namespace {

// A hook that throws is logged and the frame goes on with the next one, as for routines and event
// handlers: one failing component must not starve the others of their frame.
template <class Call>
void LogAndContinue(std::string_view what, Call&& call) {
  try {
    call();
  } catch (const std::exception& ex) {
    Log::Error("[Engine] " + std::string(what) + " failed: " + ex.what());
  } catch (...) {
    Log::Error("[Engine] " + std::string(what) + " failed");
  }
}

// Clears the in-frame flag however the frame ends, so that Quit() is never blocked by a frame
// that threw.
class InFrameScope {
 public:
  explicit InFrameScope(bool& inFrame) : _inFrame(inFrame) { _inFrame = true; }
  ~InFrameScope() { _inFrame = false; }
  InFrameScope(const InFrameScope&) = delete;
  InFrameScope& operator=(const InFrameScope&) = delete;

 private:
  bool& _inFrame;
};
}  // namespace

Engine::Engine(EngineConfig config) : _config(config), _impl(std::make_unique<Impl>(*this)) {
  if (detail::g_currentEngine) Log::Error("[Engine] A second engine was created while one is current");
  detail::g_currentEngine = this;
  _impl->t.utcStart = config.utcStart;
  _impl->random.seed(config.seed);
  _impl->survivors = std::make_shared<Scene>("DontDestroyOnLoad");
  _impl->survivors->_loaded = true;
}

Engine::~Engine() {
  _impl->Teardown();
  _states.clear();
  // An engine that replaced this one stays current.
  if (detail::g_currentEngine == this) detail::g_currentEngine = nullptr;
}

bool Engine::HasCurrent() { return detail::g_currentEngine != nullptr; }

void Engine::Boot(const std::string& bootScene) {
  _impl->BuildScene(bootScene, true);
}

void Engine::Frame() { Frame(_config.frameDelta); }

void Engine::Frame(double unscaledDelta) {
  Impl& m = *_impl;
  if (m.hasQuit) return;
  {
    const InFrameScope inFrame(m.inFrame);
    // Tasks posted until now run from this frame on; those posted during it wait for the next.
    m.AcceptPosted();
    auto& t = m.t;
    ++t.frame;
    t.unscaledDelta = unscaledDelta;
    t.delta = unscaledDelta * t.scale;
    t.time += t.delta;
    t.unscaledTime += unscaledDelta;
    t.realtime += unscaledDelta;

    m.RunHooks(Phase::Input);
    m.FixedSteps();
    m.Starts();
    m.Updates();
    m.ResumeRoutines(WaitPhase::Update);
    m.RunInvokes();
    m.RunPosted();
    m.AdvanceSceneOps();
    m.RunHooks(Phase::Animate);
    m.LateUpdates();
    m.RunHooks(Phase::LateFrame);
    m.EndOfFrame();
  }
  if (m.quitRequested) Quit();
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames && !_impl->hasQuit; ++i) Frame();
}

void Engine::RunFor(double seconds) {
  const double end = _impl->t.unscaledTime + seconds - 1e-9;
  while (_impl->t.unscaledTime < end && !_impl->hasQuit) Frame();
}

bool Engine::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
  const double end = _impl->t.unscaledTime + maxSeconds;
  while (!pred()) {
    if (_impl->t.unscaledTime >= end || _impl->hasQuit) return false;
    Frame();
  }
  return true;
}

void Engine::RunRealtime(double seconds) {
  using clock = std::chrono::steady_clock;
  const int fps = _impl->targetFrameRate > 0 ? _impl->targetFrameRate : 60;
  const auto step = std::chrono::duration<double>(1.0 / fps);
  auto next = clock::now();
  const double end = _impl->t.unscaledTime + seconds;
  while (_impl->t.unscaledTime < end && !_impl->hasQuit) {
    Frame(step.count());
    next += std::chrono::duration_cast<clock::duration>(step);
    std::this_thread::sleep_until(next);
  }
}

void Engine::Quit() {
  Impl& m = *_impl;
  if (m.hasQuit) return;
  if (m.inFrame) {
    // Tearing down under the running phase would free what it is iterating.
    m.quitRequested = true;
    return;
  }
  const auto live = m.components;
  for (const auto& c : live)
    if (c->_awoken && !c->IsGone()) LogAndContinue("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  m.Teardown();
  m.hasQuit = true;
}

bool Engine::hasQuit() const { return _impl->hasQuit; }

void Engine::SetFocus(bool hasFocus) {
  const auto live = _impl->components;
  for (const auto& c : live)
    if (c->_awoken && !c->IsGone()) LogAndContinue("OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
}

void Engine::SetPause(bool paused) {
  const auto live = _impl->components;
  for (const auto& c : live)
    if (c->_awoken && !c->IsGone()) LogAndContinue("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Engine::Post(std::function<void()> fn, double delayRealtime) {
  std::lock_guard lock(_impl->postedMutex);
  _impl->postedInbox.push_back({delayRealtime, 0.0, _impl->postedOrder++, std::move(fn)});
}

int Engine::AddPhaseHook(Phase phase, std::function<void()> hook) {
  const int id = _impl->nextHookId++;
  auto& list = _impl->hooks[static_cast<std::size_t>(phase)];
  auto grown = list ? std::make_shared<std::vector<Impl::Hook>>(*list) : std::make_shared<std::vector<Impl::Hook>>();
  grown->push_back({id, std::move(hook)});
  list = std::move(grown);
  return id;
}

void Engine::RemovePhaseHook(int id) {
  const auto hasId = [id](const Impl::Hook& x) { return x.id == id; };
  for (auto& list : _impl->hooks) {
    if (!list || std::none_of(list->begin(), list->end(), hasId)) continue;
    auto shrunk = std::make_shared<std::vector<Impl::Hook>>(*list);
    std::erase_if(*shrunk, hasId);
    list = std::move(shrunk);
  }
}

namespace {
using Held = std::vector<std::shared_ptr<GameObject>>;

// Each object's children are taken as they are once it has been visited, and held until they have
// been, whatever the visitor changes; all levels share one list, so a walk allocates seldom.
// An inactive object has only inactive ones below it: a walk over active objects leaves its subtree.
bool VisitTree(GameObject& go, const std::function<bool(GameObject&)>& visitor, Held& held, bool activeOnly) {
  if (go.IsGone() || (activeOnly && !go.activeInHierarchy())) return true;
  if (!visitor(go)) return false;
  const std::size_t first = held.size();
  held.insert(held.end(), go.children().begin(), go.children().end());
  const std::size_t end = held.size();
  bool goOn = true;
  for (std::size_t i = first; i < end && goOn; ++i) goOn = VisitTree(*held[i], visitor, held, activeOnly);
  held.resize(first);
  return goOn;
}

std::vector<std::shared_ptr<Scene>> ScenesOf(const Engine::Impl& m) {
  auto scenes = m.loaded;
  scenes.push_back(m.survivors);
  return scenes;
}


void VisitScenes(const Engine::Impl& m, const std::function<bool(GameObject&)>& visitor, bool activeOnly) {
  Held held;
  for (const auto& s : ScenesOf(m)) {
    held.assign(s->roots().begin(), s->roots().end());
    const std::size_t roots = held.size();
    for (std::size_t i = 0; i < roots; ++i)
      if (!VisitTree(*held[i], visitor, held, activeOnly)) return;
  }
}
}  // namespace

void Engine::VisitObjects(const std::function<bool(GameObject&)>& visitor) const {
  VisitScenes(*_impl, visitor, false);
}

void Engine::VisitActiveObjects(const std::function<bool(GameObject&)>& visitor) const {
  VisitScenes(*_impl, visitor, true);
}

void Engine::VisitRootObjects(const std::function<bool(GameObject&)>& visitor) const {
  for (const auto& s : ScenesOf(*_impl)) {
    const auto roots = s->roots();
    for (const auto& r : roots)
      if (!r->IsGone() && !visitor(*r)) return;
  }
}

// ---- frame phases ----

void Engine::Impl::RunHooks(Phase phase) {
  // Held, so that a hook removed by another one during the pass still runs in it.
  const Hooks current = hooks[static_cast<std::size_t>(phase)];
  if (!current) return;
  for (const auto& h : *current) LogAndContinue("A phase hook", h.fn);
}

void Engine::Impl::FixedSteps() {
  t.fixedAccumulator += t.delta;
  while (t.fixedAccumulator + 1e-9 >= t.fixedDelta && t.fixedDelta > 0) {
    t.fixedAccumulator -= t.fixedDelta;
    t.fixedTime += t.fixedDelta;
    ++t.fixedStep;
    const std::size_t n = fixedUpdating.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component& c = *fixedUpdating[i];
      if (c._started && c._enabled && !c.IsGone() && ObjectActive(c))
        LogAndContinue("FixedUpdate", [&] { c.FixedUpdate(); });
    }
    RunHooks(Phase::FixedStep);
    ResumeRoutines(WaitPhase::FixedUpdate);
  }
}

void Engine::Impl::Starts() {
  const std::uint64_t tree = detail::TreeEpoch();
  if (tree == startsLookedAt) return;
  startsLookedAt = tree;
  // Indexed, as a Start may add components that start in this same pass; the components live until
  // the end of the frame, so holding one by reference here is safe and spares a count.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component& c = *unstarted[i];
    if (!c._started && c._awoken && c._enabled && !c.IsGone() && ObjectActive(c)) {
      c._started = true;
      LogAndContinue("Start", [&] { c.Start(); });
    }
  }
  std::erase_if(unstarted, [](const Component* c) { return c->_started || c->IsGone(); });
}

void Engine::Impl::Updates() {
  const std::size_t n = updating.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component& c = *updating[i];
    if (c._started && c._enabled && !c.IsGone() && ObjectActive(c))
      LogAndContinue("Update", [&] { c.Update(); });
  }
}

void Engine::Impl::LateUpdates() {
  const std::size_t n = lateUpdating.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component& c = *lateUpdating[i];
    if (c._started && c._enabled && !c.IsGone() && ObjectActive(c))
      LogAndContinue("LateUpdate", [&] { c.LateUpdate(); });
  }
}

bool Engine::Impl::WaitOver(const RoutineEntry& e, WaitPhase phase) const {
  const Wait& w = e.handle.promise().wait;
  switch (w.kind) {
    case Wait::Kind::EndOfFrame:
      return phase == WaitPhase::EndOfFrame;
    case Wait::Kind::FixedUpdate:
      return phase == WaitPhase::FixedUpdate && t.fixedStep > e.fixedStepAtWait;
    default:
      break;
  }
  if (phase != WaitPhase::Update || t.frame <= w.startFrame) return false;
  switch (w.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::ScaledSeconds:
      return t.time + 1e-9 >= w.until;
    case Wait::Kind::RealSeconds:
      return t.realtime + 1e-9 >= w.until;
    case Wait::Kind::Until:
      return w.predicate();
    default:
      return false;
  }
}

void Engine::Impl::Resume(RoutineEntry& e) {
  e.running = true;
  e.handle.resume();
  e.running = false;
  auto& p = e.handle.promise();
  if (p.error) {
    LogAndContinue("A routine", [&] { std::rethrow_exception(p.error); });
    p.error = nullptr;
  }
  if (e.handle.done()) e.state.done = true;
  if (p.wait.kind == Wait::Kind::FixedUpdate) e.fixedStepAtWait = t.fixedStep;
}

void Engine::Impl::ResumeRoutines(WaitPhase phase) {
  // Entries leave the list only below, so one stays where it is while it runs, whatever routines
  // start meanwhile; the main thread alone frees components, so a live owner is read through its key.
  const std::size_t n = routines.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines[i];
    if (e.state.done || e.state.stopped || e.running) continue;
    if (e.owner.expired() || e.ownerKey->IsGone()) {
      e.state.stopped = true;
      continue;
    }
    if (WaitOver(e, phase)) Resume(e);
  }
  // Frames of ended routines are freed here, never while they run.
  std::erase_if(routines, [](const std::shared_ptr<RoutineEntry>& e) {
    if (e->running || !(e->state.done || e->state.stopped)) return false;
    e->handle.destroy();
    return true;
  });
}

void Engine::Impl::RunInvokes() {
  // As for routines: entries leave the list only below, and owners are read through their keys.
  const std::size_t n = invokes.size();
  for (std::size_t i = 0; i < n; ++i) {
    InvokeEntry& e = *invokes[i];
    if (e.cancelled) continue;
    if (e.owner.expired() || e.ownerKey->IsGone()) {
      e.cancelled = true;
      continue;
    }
    if (t.frame <= e.startFrame || t.time + 1e-9 < e.due) continue;
    if (!e.rate) e.cancelled = true;
    else e.due += std::max(*e.rate, 0.0);  // a rate of zero or less repeats every frame
    LogAndContinue("A delayed call", e.fn);
  }
  std::erase_if(invokes, [](const std::shared_ptr<InvokeEntry>& e) { return e->cancelled; });
}

void Engine::Impl::AcceptPosted() {
  std::vector<PostedTask> arrived;
  {
    std::lock_guard lock(postedMutex);
    arrived.swap(postedInbox);
  }
  for (auto& p : arrived) {
    p.due = t.realtime + p.delay;
    posted.push_back(std::move(p));
  }
}

void Engine::Impl::RunPosted() {
  auto split = std::stable_partition(posted.begin(), posted.end(),
                                     [&](const PostedTask& p) { return p.due > t.realtime + 1e-9; });
  std::vector<PostedTask> due(std::make_move_iterator(split), std::make_move_iterator(posted.end()));
  posted.erase(split, posted.end());
  std::sort(due.begin(), due.end(), [](const PostedTask& a, const PostedTask& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& p : due) LogAndContinue("A posted task", p.fn);
}

void Engine::Impl::EndOfFrame() {
  ResumeRoutines(WaitPhase::EndOfFrame);
  while (!pendingDestroy.empty()) {
    auto batch = std::move(pendingDestroy);
    pendingDestroy.clear();
    for (auto& w : batch) {
      auto obj = w.lock();
      if (!obj || obj->IsGone()) continue;
      if (auto* go = dynamic_cast<GameObject*>(obj.get())) DestroyObjectNow(*go);
      else if (auto* c = dynamic_cast<Component*>(obj.get())) DestroyComponentNow(*c);
    }
  }
  // Most frames lose no component: the lists are walked only after one went.
  if (!componentsWentGone) return;
  componentsWentGone = false;
  // The lists of plain pointers first, while the components are still held.
  const auto gone = [](const Component* c) { return c->IsGone(); };
  for (auto* list : {&unstarted, &updating, &lateUpdating, &fixedUpdating}) std::erase_if(*list, gone);
  std::erase_if(components, [](const std::shared_ptr<Component>& c) { return c->IsGone(); });
}

void Engine::Impl::Teardown() {
  const auto scenes = loaded;
  for (const auto& s : scenes) UnloadSceneNow(s);
  if (survivors) {
    const auto roots = survivors->_roots;
    for (const auto& r : roots) DestroyObjectNow(*r);
  }
  for (auto& r : routines) {
    if (!r->running) r->handle.destroy();
  }
  routines.clear();
  invokes.clear();
  unstarted.clear();
  updating.clear();
  lateUpdating.clear();
  fixedUpdating.clear();
  components.clear();
  sceneOps.clear();
  pendingDestroy.clear();
}

}  // namespace engine
