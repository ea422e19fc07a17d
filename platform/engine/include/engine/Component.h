#pragma once
// A behaviour attached to a scene object. The engine calls its lifecycle hooks in the documented
// order (docs/architecture.md): Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable,
// OnDestroy, and the application hooks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Connection.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() : Object(std::string{}) {}

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // The number of the class it was added as (engine/ComponentCast.h).
  std::uint32_t typeId() const { return _typeId; }

  template <class T>
  Ref<T> Self() {
    return Ref<T>(static_cast<T*>(this));
  }
  template <class T>
  Ref<T> GetComponent() const;

  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Delayed calls, by key, on scaled time. They survive disabling and die with the component.
  void Invoke(const std::string& key, double delay, std::function<void()> fn);
  void InvokeRepeating(const std::string& key, double delay, double rate, std::function<void()> fn);
  void CancelInvoke();
  void CancelInvoke(const std::string& key);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& key) const;

 protected:
  // Keeps a subscription until the component is next disabled or goes: subscribe in OnEnable and
  // nothing needs taking off in OnDisable.
  void ListenWhileEnabled(Connection connection) { _whileEnabled += std::move(connection); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  // OnDisable, then the subscriptions kept while enabled are taken off.
  void RunOnDisable();
  void AddInvoke(const std::string& key, double delay, std::optional<double> rate, std::function<void()> fn);
  friend class Engine;
  friend class SceneManager;
  friend class GameObject;
  enum FrameHook : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
  GameObject* _gameObject = nullptr;  // the owner; it outlives its components
  unsigned _frameHooks = kUpdate | kLateUpdate | kFixedUpdate;
  std::uint32_t _typeId = 0;
  std::size_t _indexSlot = 0;  // its place in the engine's list of its type
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableHeard = false;  // OnEnable ran and OnDisable has not yet
  // Its object's activeInHierarchy as the frame's passes last read it, and GameObject::HierarchyStamp
  // then: while the stamp stands, a pass need not read the object at all.
  mutable bool _objectActive = false;
  mutable std::uint64_t _objectActiveAt = 0;
  Connections _whileEnabled;
};

}  // namespace engine
