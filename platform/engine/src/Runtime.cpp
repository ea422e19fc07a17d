// Small engine services: time, application settings, random source, logging helpers of events,
// object identities, waits, lookups and destruction.
#include <atomic>

#include "Activation.h"
#include "EngineImpl.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/Find.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace engine {

// ---- Object ----
namespace {
std::atomic<std::uint64_t> g_nextObjectId{1};
std::atomic<std::uint64_t> g_nextConnectionId{1};
}  // namespace
Object::Object(std::string name) : _name(std::move(name)), _id(g_nextObjectId++) {}

void Object::SetName(std::string name) {
  _name = std::move(name);
  detail::ChangeTree();
}

namespace detail {
std::uint64_t NextConnectionId() { return g_nextConnectionId++; }
void ReportHandlerFailure(const char* what) { Log::Error(std::string("[Event] A handler failed: ") + what); }
}  // namespace detail

// ---- Time ----
double Time::deltaTime() { return CurrentImpl().t.delta; }
double Time::unscaledDeltaTime() { return CurrentImpl().t.unscaledDelta; }
double Time::fixedDeltaTime() { return CurrentImpl().t.fixedDelta; }
void Time::SetFixedDeltaTime(double seconds) { CurrentImpl().t.fixedDelta = seconds; }
double Time::time() { return CurrentImpl().t.time; }
double Time::unscaledTime() { return CurrentImpl().t.unscaledTime; }
double Time::realtimeSinceStartup() { return CurrentImpl().t.realtime; }
double Time::fixedTime() { return CurrentImpl().t.fixedTime; }
double Time::timeScale() { return CurrentImpl().t.scale; }
void Time::SetTimeScale(double scale) { CurrentImpl().t.scale = scale < 0 ? 0 : scale; }
std::int64_t Time::frameCount() { return CurrentImpl().t.frame; }

UtcTime Time::UtcNow() {
  const auto& t = CurrentImpl().t;
  return t.utcStart + std::chrono::microseconds(static_cast<std::int64_t>(t.realtime * 1e6));
}
UtcTime Time::LocalNow() { return UtcNow() + CurrentImpl().t.localOffset; }
void Time::SetUtcNow(UtcTime now) {
  auto& t = CurrentImpl().t;
  t.utcStart = now - std::chrono::microseconds(static_cast<std::int64_t>(t.realtime * 1e6));
}
void Time::SetLocalOffset(std::chrono::minutes offset) { CurrentImpl().t.localOffset = offset; }

// ---- Application ----
int Application::targetFrameRate() { return CurrentImpl().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { CurrentImpl().targetFrameRate = fps; }
int Application::sleepTimeout() { return CurrentImpl().sleepTimeout; }
void Application::SetSleepTimeout(int value) { CurrentImpl().sleepTimeout = value; }
RuntimePlatform Application::platform() { return CurrentImpl().platform; }
void Application::SetPlatform(RuntimePlatform platform) { CurrentImpl().platform = platform; }
const std::string& Application::version() { return CurrentImpl().version; }
void Application::SetVersion(std::string version) { CurrentImpl().version = std::move(version); }
const std::string& Application::persistentDataPath() { return CurrentImpl().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { CurrentImpl().persistentDataPath = std::move(path); }
void Application::Quit() { CurrentImpl().quitRequested = true; }
bool Application::isQuitRequested() { return CurrentImpl().quitRequested; }

// ---- Screen ----
float Screen::width() { return CurrentImpl().screenWidth; }
float Screen::height() { return CurrentImpl().screenHeight; }
void Screen::SetSize(float width, float height) {
  if (!(width > 0.0f) || !(height > 0.0f)) return;
  CurrentImpl().screenWidth = width;
  CurrentImpl().screenHeight = height;
}

// ---- Random ----
void Random::Seed(std::uint32_t seed) { CurrentImpl().random.seed(seed); }
float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  const double u = static_cast<double>(CurrentImpl().random()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}
int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(CurrentImpl().random() % span));
}
float Random::value() { return Range(0.0f, 1.0f); }

// ---- Waits ----
namespace {
Wait Base(Wait::Kind kind) {
  Wait w;
  w.kind = kind;
  w.startFrame = CurrentImpl().t.frame;
  return w;
}
}  // namespace
Wait MakeWait(const NextFrame&) { return Base(Wait::Kind::Frame); }
Wait MakeWait(const WaitForSeconds& s) {
  Wait w = Base(Wait::Kind::ScaledSeconds);
  w.until = CurrentImpl().t.time + s.seconds;
  return w;
}
Wait MakeWait(const WaitForSecondsRealtime& s) {
  Wait w = Base(Wait::Kind::RealSeconds);
  w.until = CurrentImpl().t.realtime + s.seconds;
  return w;
}
Wait MakeWait(WaitUntil u) {
  Wait w = Base(Wait::Kind::Until);
  w.predicate = std::move(u.predicate);
  return w;
}
Wait MakeWait(WaitWhile u) {
  Wait w = Base(Wait::Kind::Until);
  w.predicate = [p = std::move(u.predicate)] { return !p(); };
  return w;
}
Wait MakeWait(const WaitForEndOfFrame&) { return Base(Wait::Kind::EndOfFrame); }
Wait MakeWait(const WaitForFixedUpdate&) { return Base(Wait::Kind::FixedUpdate); }
Wait MakeWait(const RoutineHandle& h) {
  Wait w = Base(Wait::Kind::Until);
  w.predicate = [h] { return h.IsDone(); };
  return w;
}
Wait MakeWait(const std::shared_ptr<AsyncOperation>& op) {
  Wait w = Base(Wait::Kind::Until);
  w.predicate = [op] { return !op || op->isDone(); };
  return w;
}

// ---- Lookups and destruction ----
Ref<GameObject> MainCamera() { return FindWithTag("MainCamera"); }

void Destroy(GameObject& object) { CurrentImpl().RequestDestroy(object); }
void Destroy(Component& component) { CurrentImpl().RequestDestroy(component); }
void Destroy(const Ref<GameObject>& object) {
  if (auto* g = object.Get()) Destroy(*g);
}
void Destroy(const Ref<Component>& component) {
  if (auto* c = component.Get()) Destroy(*c);
}
void DestroyImmediate(GameObject& object) { CurrentImpl().DestroyObjectNow(object); }
void DestroyImmediate(Component& component) { CurrentImpl().DestroyComponentNow(component); }

}  // namespace engine
