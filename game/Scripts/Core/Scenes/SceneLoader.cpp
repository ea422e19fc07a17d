#include "Scripts/Core/Scenes/SceneLoader.h"

#include <array>
#include <functional>
#include <memory>

#include "Scripts/Core/Scenes/SceneLoaderRunner.h"

namespace game {

namespace {

using Scenes = SceneLoader::Scenes;

struct LoaderState {
  engine::Event<float> OnSceneLoadProgress;
  engine::Event<Scenes> OnSceneLoadDone;
  engine::Event<Scenes> OnSceneUnloadDone;
  engine::Event<Scenes> OnSceneMadeActive;
  engine::RoutineHandle loadRoutine;
  std::shared_ptr<engine::AsyncOperation> _asyncOp;
  Scenes _sceneToLoad = Scenes::BootScene;
  Scenes _sceneToUnload = Scenes::BootScene;
  bool _activateAfterLoad = false;
  std::array<SceneLoader::LoadGuard, 8> guards;
  engine::Ref<SceneLoaderRunner> runner;
};

LoaderState& State() { return engine::RunState<LoaderState>(); }


SceneLoaderRunner& Runner() {
  auto& s = State();
  if (!s.runner) {
    auto go = engine::GameObject::Create("SceneLoader Game Object");
    s.runner = go->AddComponent<SceneLoaderRunner>();
  }
  return *s.runner;
}

engine::Routine RaiseNextFrame(engine::Event<Scenes>& event, Scenes scene) {
  co_await engine::NextFrame{};
  event.Invoke(scene);
}

// Calls `then` once, when the operation completes.
void WhenCompleted(engine::AsyncOperation& op, std::function<void(engine::AsyncOperation&)> then) {
  auto connection = std::make_shared<engine::Connection>();
  *connection = op.completed.Subscribe([connection, then = std::move(then)](engine::AsyncOperation& done) {
    connection->Disconnect();
    then(done);
  });
}

void OnLoadCompleted(engine::AsyncOperation&) {
  auto& s = State();
  if (s._activateAfterLoad) SceneLoader::SetSceneAsActive(s._sceneToLoad);
  Runner().StartCoroutine(RaiseNextFrame(s.OnSceneLoadDone, s._sceneToLoad));
}

engine::Routine LoadRoutine(Scenes scene, engine::LoadSceneMode mode) {
  auto& s = State();
  s._asyncOp = engine::SceneManager::LoadSceneAsync(SceneLoader::SceneName(scene), mode);
  if (!s._asyncOp) co_return;
  WhenCompleted(*s._asyncOp, &OnLoadCompleted);
  while (s._asyncOp->progress() < SceneLoader::MAX_LOAD_PROGRESS) {
    s.OnSceneLoadProgress.Invoke(static_cast<float>(s._asyncOp->progress()));
    co_await engine::NextFrame{};
  }
  s.OnSceneLoadProgress.Invoke(SceneLoader::MAX_LOAD_PROGRESS);
  s.loadRoutine = {};
}

}  // namespace

engine::Event<float>& SceneLoader::OnSceneLoadProgress() { return State().OnSceneLoadProgress; }
engine::Event<Scenes>& SceneLoader::OnSceneLoadDone() { return State().OnSceneLoadDone; }
engine::Event<Scenes>& SceneLoader::OnSceneUnloadDone() { return State().OnSceneUnloadDone; }
engine::Event<Scenes>& SceneLoader::OnSceneMadeActive() { return State().OnSceneMadeActive; }

bool SceneLoader::IsLoading() { return State().loadRoutine.IsRunning(); }

void SceneLoader::GuardLoading(Scenes scene, LoadGuard guard) {
  State().guards[static_cast<std::size_t>(scene)] = std::move(guard);
}

void SceneLoader::LoadScene(Scenes scene, bool additive, bool setActive, std::optional<Scenes> toUnload) {
  auto& s = State();
  engine::Log::Info(std::string("[Scene loader] - Loading scene: ") + SceneName(scene) + ". ");
  // Decided before anything is unloaded, so that a refused load leaves the loaded scenes as they are.
  if (IsLoading()) {
    engine::Log::Error(std::string("[Scene loader] - Cannot load scene ") + SceneName(scene) +
                       ". Scene loading already in progress, multiple scene loading is not currently supported");
    return;
  }
  if (const auto& guard = s.guards[static_cast<std::size_t>(scene)]; guard && !guard()) {
    engine::Log::Error(std::string("[Scene loader] - The scene ") + SceneName(scene) + " may not be loaded here");
    return;
  }
  if (toUnload) UnloadScene(*toUnload);
  s._activateAfterLoad = setActive;
  s._sceneToLoad = scene;
  s.loadRoutine = Runner().StartCoroutine(
      LoadRoutine(scene, additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single));
}

std::shared_ptr<engine::AsyncOperation> SceneLoader::UnloadScene(Scenes scene) {
  auto& s = State();
  engine::Log::Info(std::string("[Scene loader] Unloading the scene ") + SceneName(scene));
  s._sceneToUnload = scene;
  auto op = engine::SceneManager::UnloadSceneAsync(SceneName(scene));
  if (!op) return engine::AsyncOperation::AlreadyDone();
  // A second request for an unload already under way shares its operation and its one report.
  if (op->completed.HasListeners()) return op;
  WhenCompleted(*op, [scene](engine::AsyncOperation&) {
    Runner().StartCoroutine(RaiseNextFrame(State().OnSceneUnloadDone, scene));
  });
  return op;
}

void SceneLoader::SetSceneAsActive(Scenes scene) {
  auto target = engine::SceneManager::GetSceneByName(SceneName(scene));
  if (!engine::SceneManager::SetActiveScene(target)) {
    engine::Log::Error(std::string("[Scene loader] - Cannot make scene ") + SceneName(scene) +
                       " active, it is not loaded");
    return;
  }
  State().OnSceneMadeActive.Invoke(scene);
}

SceneLoader::Scenes SceneLoader::GetActiveScene() {
  auto active = engine::SceneManager::GetActiveScene();
  return active ? SceneFromName(active->name()) : Scenes::BootScene;
}

bool SceneLoader::IsSceneLoaded(Scenes scene) {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
    if (auto s = engine::SceneManager::GetSceneAt(i); s && SceneFromName(s->name()) == scene) return true;
  return false;
}

const char* SceneLoader::SceneName(Scenes scene) {
  const auto& names = EnumInfo<Scenes>::Names;
  const auto i = static_cast<std::size_t>(scene);
  return (i < names.size() ? names[i] : names[0]).data();
}

SceneLoader::Scenes SceneLoader::SceneFromName(const std::string& name) {
  return EnumFromName<Scenes>(name).value_or(Scenes::BootScene);
}

}  // namespace game
