#pragma once
// A scene object: name, tag, layer, active flag, parent and ordered children, a transform and its
// components. Created into the active scene (or the scene being built) and owned by it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

namespace detail {
// The count behind GameObject::HierarchyStamp.
extern std::atomic<std::uint64_t> g_activationEpoch;
}  // namespace detail

class GameObject : public Object {
 public:
  // Creates an active object in the scene being built, else under parent, else in the active scene.
  static Ref<GameObject> Create(std::string name, const Ref<GameObject>& parent = {});
  ~GameObject() override;

  template <class T, class... A>
  Ref<T> AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    Ref<T> ref(c);
    c->_frameHooks = FrameHooksOf<T>();
    c->_typeId = detail::ComponentTypeId<T>();
    Attach(c);
    return ref;
  }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = detail::ComponentCast<T>(*c); t && !c->IsGone()) return Ref<T>(t);
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : _components)
      if (auto* t = detail::ComponentCast<T>(*c); t && !c->IsGone()) out.emplace_back(t);
    return out;
  }
  // Depth first, this object included; inactive objects are skipped unless asked for.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return {};
    if (auto r = GetComponent<T>()) return r;
    for (const auto& ch : _children)
      if (auto r = ch->GetComponentInChildren<T>(includeInactive)) return r;
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->_parent)
      if (auto r = g->GetComponent<T>()) return r;
    return {};
  }
  template <class T>
  bool HasExactly() const {
    for (const auto& c : _components)
      if (const Component& ref = *c; typeid(ref) == typeid(T) && !c->IsGone()) return true;
    return false;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const {
    if (_activeCheckedAt == detail::g_activationEpoch.load(std::memory_order_relaxed)) return _activeInHierarchy;
    return WalkActiveInHierarchy();
  }
  void SetActive(bool value);
  // Changes whenever any object is (de)activated or moved under another owner: while it stands, no
  // object's activeInHierarchy, parent or place in a scene has changed.
  static std::uint64_t HierarchyStamp();
  // Changes whenever any object is moved under another owner: while it stands, every object's
  // parent is the one it had.
  static std::uint64_t ParentingStamp();
  // Changes whenever any object is made, renamed, (de)activated, moved under another owner or among
  // its siblings, asked to be destroyed or gone, a component is added, enabled, disabled or gone, or
  // a scene is loaded or unloaded: while it stands, a walk over the scenes meets the same objects
  // and components, named, ordered and switched on as before.
  static std::uint64_t TreeStamp();

  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag);
  int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  Ref<GameObject> parent() const;
  GameObject* parentObject() const { return _parent; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Ref<GameObject> GetChild(int index) const;
  // A descendant by a path of names separated by '/'.
  Ref<GameObject> Find(const std::string& path) const;
  void SetParent(const Ref<GameObject>& parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // The names from the root down to this object, separated by '/'.
  std::string Path() const;

  Ref<Scene> scene() const;

  explicit GameObject(std::string name);

 private:
  friend class Engine;
  friend class SceneManager;
  friend class Scene;
  void Attach(const std::shared_ptr<Component>& c);
  bool WalkActiveInHierarchy() const;
  // Which of the per-frame hooks T has of its own: the frame loop calls only those, as the others do
  // nothing. A hook this class cannot see (private or protected in T) counts as T's own.
  template <class T>
  static constexpr unsigned FrameHooksOf() {
    using Hook = void (Component::*)();
    unsigned hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) hooks |= Component::kUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; })
      hooks |= Component::kLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; })
      hooks |= Component::kFixedUpdate;
    return hooks;
  }
  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : _components)
      if (auto* t = detail::ComponentCast<T>(*c); t && !c->IsGone()) out.emplace_back(t);
    for (const auto& ch : _children) ch->template CollectInChildren<T>(out, includeInactive);
  }

  std::vector<std::shared_ptr<Component>> _components;
  std::vector<std::shared_ptr<GameObject>> _children;
  GameObject* _parent = nullptr;  // the owner of this object when set
  std::weak_ptr<Scene> _scene;
  Transform _transform{*this};
  std::string _tag = "Untagged";
  int _layer = 0;
  std::size_t _tagSlot = 0;  // its place in the engine's list of objects with its tag
  bool _activeSelf = true;
  bool _suspended = false;  // built by a scene builder or template that has not returned yet
  // activeInHierarchy as last walked, good while no object anywhere was (de)activated or moved
  // under another owner since: it is asked many times a frame, and changes come seldom.
  mutable std::uint64_t _activeCheckedAt = 0;
  mutable bool _activeInHierarchy = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

}  // namespace engine
