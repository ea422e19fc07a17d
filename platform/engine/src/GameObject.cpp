/*
 * Creates game objects, attaches components and moves objects about the tree. A child is held by
 * its parent's list and a root by its scene's, so a move takes the object off one list and puts it
 * on another. Changes raise global counters, against which cached answers are checked for age.
 * Where a switch or a move alters whether an object is active, the engine's tree walks run the
 * hooks as the last step.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <atomic>

#include "Activation.h"
#include "EngineImpl.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, const Ref<GameObject>& parent) {
  auto& m = CurrentImpl();
  auto go = std::make_shared<GameObject>(std::move(name));
  if (m.buildDepth > 0) {
    // An object made during a build stays suspended, so Attach wakes nothing on it; EndBuild lifts
    // this once the whole set stands.
    go->_suspended = true;
    m.built.push_back(go);
  }
  if (GameObject* p = parent.Get()) {
    go->_parent = p;
    p->_children.push_back(go);
  } else {
    std::shared_ptr<Scene> target = m.buildingScene ? m.buildingScene : m.active.lock();
    if (!target) target = m.survivors;
    go->_scene = target;
    target->_roots.push_back(go);
  }
  detail::ChangeTree();
  m.IndexTag(*go);
  return Ref<GameObject>(go);
}

void GameObject::Attach(const std::shared_ptr<Component>& c) {
  auto& m = CurrentImpl();
  c->_gameObject = this;
  c->SetName(name());
  _components.push_back(c);
  detail::ChangeTree();
  m.components.push_back(c);
  if (!IsGone()) m.IndexComponent(*c);
  m.unstarted.push_back(c.get());
  if (c->_frameHooks & Component::kUpdate) m.updating.push_back(c.get());
  if (c->_frameHooks & Component::kLateUpdate) m.lateUpdating.push_back(c.get());
  if (c->_frameHooks & Component::kFixedUpdate) m.fixedUpdating.push_back(c.get());
  // Waking comes last, since Awake may look up or destroy the component and must find it
  // registered. On a suspended or inactive object it is left to ActivateTree.
  if (!_suspended && activeInHierarchy()) m.Awaken(*c);
}

namespace detail {

// From 1, so that an object that never asked has no answer.
std::atomic<std::uint64_t> g_activationEpoch{1};

namespace {
std::atomic<std::uint64_t> g_treeEpoch{1};
std::atomic<std::uint64_t> g_parentingEpoch{1};
}  // namespace

std::uint64_t ActivationEpoch() { return g_activationEpoch.load(std::memory_order_relaxed); }
void ChangeActivation() {
  g_activationEpoch.fetch_add(1, std::memory_order_relaxed);
  ChangeTree();
}

std::uint64_t ParentingEpoch() { return g_parentingEpoch.load(std::memory_order_relaxed); }
// The counters nest: new parenting counts as new activation too, and that as a tree change, so one
// call moves all three.
void ChangeParenting() {
  g_parentingEpoch.fetch_add(1, std::memory_order_relaxed);
  ChangeActivation();
}

std::uint64_t TreeEpoch() { return g_treeEpoch.load(std::memory_order_relaxed); }
void ChangeTree() { g_treeEpoch.fetch_add(1, std::memory_order_relaxed); }

}  // namespace detail

std::uint64_t GameObject::HierarchyStamp() { return detail::ActivationEpoch(); }
std::uint64_t GameObject::TreeStamp() { return detail::TreeEpoch(); }
std::uint64_t GameObject::ParentingStamp() { return detail::ParentingEpoch(); }

bool GameObject::WalkActiveInHierarchy() const {
  const std::uint64_t epoch = detail::ActivationEpoch();
  bool active = true;
  // Ends at the first ancestor switched off. The answer is stored with the epoch read before the
  // walk, so a later change makes it stale.
  for (const GameObject* g = this; g && active; g = g->_parent) active = g->_activeSelf;
  _activeInHierarchy = active;
  _activeCheckedAt = epoch;
  return active;
}

void GameObject::SetActive(bool value) {
  if (_activeSelf == value) return;
  const bool was = activeInHierarchy();
  _activeSelf = value;
  detail::ChangeActivation();
  if (_suspended || IsGone()) return;
  const bool now = activeInHierarchy();
  // Under an inactive parent both are false: the flag is kept, and no hook runs until ActivateTree
  // comes down from above.
  if (was == now) return;
  auto& m = CurrentImpl();
  // A hook may destroy this object at once; it must outlive the walk over its tree.
  const auto keep = shared_from_this();
  // The hooks see the new state: OnDisable finds its object inactive, so it cannot start routines on it.
  if (now) m.ActivateTree(*this);
  else m.DeactivateTree(*this);
}

void GameObject::SetTag(std::string tag) {
  if (tag == _tag) return;
  // MarkGone has taken a gone object off the tag index; indexing it here would put it back among
  // the living.
  if (IsGone()) {
    _tag = std::move(tag);
    return;
  }
  auto& m = CurrentImpl();
  // UnindexTag finds the list by the current tag, so it must run before the tag changes.
  m.UnindexTag(*this);
  _tag = std::move(tag);
  m.IndexTag(*this);
}

Ref<GameObject> GameObject::parent() const { return _parent ? Ref<GameObject>(_parent) : Ref<GameObject>{}; }

Ref<GameObject> GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return {};
  return Ref<GameObject>(_children[static_cast<std::size_t>(index)]);
}

// Each part picks the first living child of that name and never goes back to try a later namesake.
// For "a/b" the first part is "a", start becomes 2, and "b" ends the search. An empty path or a
// trailing slash looks for a child with an empty name.
Ref<GameObject> GameObject::Find(const std::string& path) const {
  const GameObject* cur = this;
  std::size_t start = 0;
  while (cur && start <= path.size()) {
    const auto slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (const auto& ch : cur->_children)
      if (!ch->IsGone() && ch->name() == part) {
        next = ch.get();
        break;
      }
    if (!next) return {};
    cur = next;
    if (slash == std::string::npos) return Ref<GameObject>(const_cast<GameObject*>(cur));
    start = slash + 1;
  }
  return {};
}

void GameObject::SetParent(const Ref<GameObject>& newParent, bool worldPositionStays) {
  GameObject* p = newParent.Get();
  if (p == _parent) return;
  // Starting at the new parent itself also refuses an object as its own parent.
  for (const GameObject* g = p; g; g = g->_parent)
    if (g == this) {
      Log::Error("[Engine] Cannot parent " + name() + " under its own descendant");
      return;
    }
  auto& m = CurrentImpl();
  // State, pose and scene depend on the old ancestors, so they are read before the detach. The
  // self pointer keeps the object alive while no list holds it.
  const bool was = activeInHierarchy();
  const glm::vec3 worldPos = _transform.position();
  const glm::quat worldRot = _transform.rotation();
  auto self = std::static_pointer_cast<GameObject>(shared_from_this());
  std::shared_ptr<Scene> scene = this->scene().Lock();
  m.DetachFromOwner(*this);
  detail::ChangeActivation();
  if (p) {
    _parent = p;
    _scene.reset();
    p->_children.push_back(self);
  } else {
    // An object taken out of its parent stays in the scene of its former root, or goes to the
    // active one if there was none.
    _scene = scene ? scene : m.active.lock();
    if (auto s = _scene.lock()) s->_roots.push_back(self);
  }
  detail::ChangeTree();
  _transform.WorldChanged();
  if (worldPositionStays) {
    _transform.SetPosition(worldPos);
    _transform.SetRotation(worldRot);
  }
  const bool now = activeInHierarchy();
  if (_suspended || was == now) return;
  if (now) m.ActivateTree(*this);
  else m.DeactivateTree(*this);
}

int GameObject::GetSiblingIndex() const {
  // With neither parent nor scene the search runs over the object's own children, where it cannot
  // be found, and the result is 0.
  const auto& list = _parent ? _parent->_children : (scene() ? scene()->roots() : _children);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  std::vector<std::shared_ptr<GameObject>>* list = nullptr;
  if (_parent) list = &_parent->_children;
  else if (auto s = _scene.lock()) list = &s->_roots;
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](auto& x) { return x.get() == this; });
  if (it == list->end()) return;
  auto self = *it;
  list->erase(it);
  // Clamped after the removal: of 4 siblings 3 are left, so index 9 becomes 3, the end.
  const auto pos = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list->size())));
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(pos), self);
  detail::ChangeTree();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

std::string GameObject::Path() const {
  return _parent ? _parent->Path() + "/" + name() : name();
}

Ref<Scene> GameObject::scene() const {
  const GameObject* root = this;
  while (root->_parent) root = root->_parent;
  return Ref<Scene>(root->_scene.lock());
}

}  // namespace engine
