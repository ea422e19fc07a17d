// Object lifetime: waking, activation, deactivation and destruction, and scene building.
#include <algorithm>

#include "Activation.h"
#include "EngineImpl.h"
#include "engine/Log.h"

namespace engine {

void Engine::Impl::Awaken(Component& c) {
  if (c._awoken || c.IsGone()) return;
  // Set first, so that a hook that leads back here cannot run Awake twice.
  c._awoken = true;
  c.Awake();
  // Awake may have destroyed, disabled or deactivated the component, or OnEnable may have been
  // heard already.
  if (c.IsGone() || !c._enabled || c._enableHeard || !c._gameObject->activeInHierarchy()) return;
  c._enableHeard = true;
  c.OnEnable();
}

void Engine::Impl::ActivateTree(GameObject& go) {
  if (go.IsGone() || !go.activeInHierarchy()) return;
  // Hooks may attach or destroy components, so the walk uses a copy, which also keeps them alive.
  const auto comps = go._components;
  for (const auto& c : comps) {
    if (c->IsGone()) continue;
    if (!c->_awoken) {
      Awaken(*c);
    } else if (c->_enabled && !c->_enableHeard) {
      c->_enableHeard = true;
      c->OnEnable();
    }
    // A hook may have switched the object off, which ends the walk for its remaining components
    // and its children.
    if (go.IsGone() || !go.activeInHierarchy()) return;
  }
  const auto children = go._children;
  for (const auto& ch : children)
    if (ch->_activeSelf) ActivateTree(*ch);
}

// Walks the subtree that was active until now, whatever its root's flags read already.
void Engine::Impl::DeactivateTree(GameObject& go) {
  const auto comps = go._components;
  for (const auto& c : comps) {
    StopRoutinesOf(c.get());
    // OnDisable answers only an OnEnable that was heard; clearing the flag first keeps it from
    // running twice.
    if (c->_enableHeard && !c->IsGone()) {
      c->_enableHeard = false;
      c->RunOnDisable();
    }
  }
  const auto children = go._children;
  for (const auto& ch : children)
    if (ch->_activeSelf) DeactivateTree(*ch);
}

void Engine::Impl::StopRoutinesOf(const Component* c) {
  for (auto& r : routines)
    if (r->ownerKey == c) r->state.stopped = true;
}

void Engine::Impl::CancelInvokesOf(const Component* c) {
  for (auto& i : invokes)
    if (i->ownerKey == c) i->cancelled = true;
}

void Engine::Impl::DestroyComponentNow(Component& c) {
  if (c.IsGone()) return;
  auto keep = c.shared_from_this();
  c._destroyRequested = true;
  detail::ChangeTree();
  StopRoutinesOf(&c);
  CancelInvokesOf(&c);
  if (c._enableHeard) {
    c._enableHeard = false;
    c.RunOnDisable();
  }
  // A component that never woke gets no OnDestroy.
  if (c._awoken) c.OnDestroy();
  // The hooks may have led to MarkGone, in which case the component has left the index already.
  if (!c._gone) UnindexComponent(c);
  c._gone = true;
  componentsWentGone = true;
  auto& list = c._gameObject->_components;
  std::erase_if(list, [&](const std::shared_ptr<Component>& x) { return x.get() == &c; });
  detail::ChangeTree();
}

void Engine::Impl::MarkGone(GameObject& go) {
  // DestroyObjectNow has detached the children it destroyed, so this reaches those still attached,
  // such as ones added by hooks meanwhile.
  for (const auto& ch : go._children) MarkGone(*ch);
  for (const auto& c : go._components) {
    if (!c->_gone) UnindexComponent(*c);
    c->_gone = true;
    componentsWentGone = true;
  }
  if (!go._gone) UnindexTag(go);
  go._gone = true;
  detail::ChangeTree();
}

void Engine::Impl::RequestDestroy(Object& o) {
  if (o.IsGone() || o._destroyRequested) return;
  o._destroyRequested = true;
  detail::ChangeTree();
  // The weak reference keeps a queued request from prolonging the object's life.
  pendingDestroy.push_back(o.weak_from_this());
}

// The list may hold the last owning reference, so callers keep one of their own across this call.
void Engine::Impl::DetachFromOwner(GameObject& go) {
  auto self = [&](const std::shared_ptr<GameObject>& x) { return x.get() == &go; };
  detail::ChangeParenting();
  if (go._parent) {
    std::erase_if(go._parent->_children, self);
    go._parent = nullptr;
    go._transform.WorldChanged();
  } else if (auto s = go._scene.lock()) {
    std::erase_if(s->_roots, self);
  }
}

void Engine::Impl::DestroyObjectNow(GameObject& go) {
  if (go.IsGone()) return;
  auto keep = std::static_pointer_cast<GameObject>(go.shared_from_this());
  go._destroyRequested = true;
  detail::ChangeTree();
  // OnDisable runs through the whole active subtree before the object's own OnDestroy hooks begin.
  if (go.activeInHierarchy()) DeactivateTree(go);
  // Children first so that a parent's OnDestroy still finds its own components.
  const auto children = go._children;
  for (const auto& ch : children) DestroyObjectNow(*ch);
  const auto comps = go._components;
  for (const auto& c : comps) {
    StopRoutinesOf(c.get());
    CancelInvokesOf(c.get());
    if (c->_awoken && !c->IsGone()) c->OnDestroy();
  }
  MarkGone(go);
  // Detached last, so the hooks can still reach the object's parent and scene.
  DetachFromOwner(go);
}

void Engine::Impl::BeginBuild(const std::shared_ptr<Scene>& scene) {
  // Builds may nest; only the outermost picks the scene and empties the list.
  if (buildDepth++ == 0) {
    buildingScene = scene;
    built.clear();
  }
}

void Engine::Impl::EndBuild() {
  if (--buildDepth > 0) return;
  buildingScene.reset();
  // Taken out of the member, because hooks run below may begin a build that clears it.
  auto objects = std::move(built);
  built.clear();
  std::vector<std::shared_ptr<GameObject>> roots;
  for (auto& w : objects) {
    auto go = w.lock();
    if (!go || go->IsGone()) continue;
    go->_suspended = false;
  }
  for (auto& w : objects) {
    auto go = w.lock();
    if (!go || go->IsGone()) continue;
    // An object whose parent belongs to the build is reached through that parent. With A, its
    // child B, and C under an older object, the roots are A and C.
    const bool parentBuilt = go->_parent && std::any_of(objects.begin(), objects.end(), [&](auto& o) {
      return o.lock().get() == go->_parent;
    });
    if (!parentBuilt) roots.push_back(go);
  }
  for (auto& r : roots) ActivateTree(*r);
}

std::shared_ptr<Scene> Engine::Impl::BuildScene(const std::string& name, bool activate) {
  auto it = sceneRegistry.find(name);
  if (it == sceneRegistry.end()) {
    Log::Error("[Engine] No scene is registered under the name " + name);
    return nullptr;
  }
  auto scene = std::make_shared<Scene>(name);
  // Listed, and made active if asked, before the build, so hooks run by EndBuild find the scene in
  // place.
  scene->_loaded = true;
  loaded.push_back(scene);
  detail::ChangeTree();
  if (activate) active = scene;
  BeginBuild(scene);
  it->second(*scene);
  EndBuild();
  return scene;
}

void Engine::Impl::UnloadSceneNow(const std::shared_ptr<Scene>& scene) {
  // Each root leaves the scene's list as it is destroyed, hence the copy.
  const auto roots = scene->_roots;
  for (const auto& r : roots) DestroyObjectNow(*r);
  scene->_loaded = false;
  std::erase(loaded, scene);
  detail::ChangeTree();
  // The earliest loaded of the remaining scenes takes over as the active one.
  if (active.lock() == scene) active = loaded.empty() ? std::weak_ptr<Scene>{} : loaded.front();
}

void Engine::Impl::AdvanceSceneOps() {
  // Emptying the member lets callbacks queue new operations without disturbing this loop.
  auto ops = std::move(sceneOps);
  sceneOps.clear();
  std::vector<SceneOp> remaining;
  for (auto& op : ops) {
    if (op.requestedInFrame == t.frame) {
      remaining.push_back(std::move(op));
      continue;
    }
    // If both counts start at 4, the first pass leaves 3 and reports (4 - 3) / 4 = 0.25.
    if (--op.framesLeft > 0) {
      op.op->_progress = static_cast<double>(op.framesTotal - op.framesLeft) / op.framesTotal;
      remaining.push_back(std::move(op));
      continue;
    }
    if (op.load) {
      if (op.mode == LoadSceneMode::Single) {
        const auto current = loaded;
        for (const auto& s : current) UnloadSceneNow(s);
      }
      BuildScene(op.name, op.mode == LoadSceneMode::Single);
    } else if (auto scene = op.target.lock(); scene && scene->_loaded) {
      UnloadSceneNow(scene);
    }
    // Set before the callbacks, so that they see a finished operation.
    op.op->_progress = 1.0;
    op.op->_done = true;
    op.op->completed.Invoke(*op.op);
  }
  // Operations requested while completing run from the next frame on.
  for (auto& op : sceneOps) remaining.push_back(std::move(op));
  sceneOps = std::move(remaining);
}

}  // namespace engine
