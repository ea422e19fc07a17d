#include "engine/SceneManager.h"

#include "Activation.h"
#include "EngineImpl.h"
#include "engine/Log.h"

namespace engine {

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  CurrentImpl().sceneRegistry[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return CurrentImpl().sceneRegistry.count(name) > 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto& m = CurrentImpl();
  if (!m.sceneRegistry.count(name)) {
    Log::Error("[Engine] Scene '" + name + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  SceneOp op;
  op.op = std::shared_ptr<AsyncOperation>(new AsyncOperation());
  op.name = name;
  op.load = true;
  op.mode = mode;
  op.framesLeft = op.framesTotal = std::max(1, m.engine.config().sceneLoadFrames);
  op.requestedInFrame = m.t.frame;
  auto result = op.op;
  m.sceneOps.push_back(std::move(op));
  return result;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto& m = CurrentImpl();
  for (const auto& s : m.loaded) {
    if (s->name() != name) continue;
    for (const auto& pending : m.sceneOps)
      if (!pending.load && pending.target.lock() == s) return pending.op;
    SceneOp op;
    op.op = std::shared_ptr<AsyncOperation>(new AsyncOperation());
    op.name = name;
    op.load = false;
    op.framesLeft = op.framesTotal = std::max(1, m.engine.config().sceneUnloadFrames);
    op.requestedInFrame = m.t.frame;
    op.target = s;
    auto result = op.op;
    m.sceneOps.push_back(std::move(op));
    return result;
  }
  return nullptr;
}

Ref<Scene> SceneManager::GetActiveScene() { return Ref<Scene>(CurrentImpl().active.lock()); }

bool SceneManager::SetActiveScene(const Ref<Scene>& scene) {
  auto s = scene.Lock();
  if (!s || !s->isLoaded() || s == CurrentImpl().survivors) return false;
  CurrentImpl().active = s;
  return true;
}

Ref<Scene> SceneManager::GetSceneByName(const std::string& name) {
  for (const auto& s : CurrentImpl().loaded)
    if (s->name() == name) return Ref<Scene>(s);
  return {};
}

int SceneManager::sceneCount() { return static_cast<int>(CurrentImpl().loaded.size()); }

Ref<Scene> SceneManager::GetSceneAt(int index) {
  auto& l = CurrentImpl().loaded;
  if (index < 0 || index >= static_cast<int>(l.size())) return {};
  return Ref<Scene>(l[static_cast<std::size_t>(index)]);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  auto& m = CurrentImpl();
  GameObject* root = &object;
  while (root->parentObject()) root = root->parentObject();
  auto current = root->scene().Lock();
  if (current == m.survivors) return;
  auto self = std::static_pointer_cast<GameObject>(root->shared_from_this());
  m.DetachFromOwner(*root);
  root->_scene = m.survivors;
  m.survivors->_roots.push_back(self);
  detail::ChangeTree();
}

std::shared_ptr<AsyncOperation> AsyncOperation::AlreadyDone() {
  auto op = std::shared_ptr<AsyncOperation>(new AsyncOperation());
  op->_progress = 1.0;
  op->_done = true;
  return op;
}

}  // namespace engine
