#include "engine/Component.h"

#include "Activation.h"
#include "EngineImpl.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const {
  return _enabled && !IsGone() && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (_enabled == value) return;
  _enabled = value;
  detail::ChangeTree();
  if (!_awoken || IsGone() || !_gameObject->activeInHierarchy()) return;
  if (value && !_enableHeard) {
    _enableHeard = true;
    OnEnable();
  } else if (!value && _enableHeard) {
    _enableHeard = false;
    RunOnDisable();
  }
}

void Component::RunOnDisable() {
  OnDisable();
  _whileEnabled.DisconnectAll();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!routine) return {};
  if (IsGone() || !_gameObject->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the the game object '" + _gameObject->name() +
               "' is inactive!");
    return {};
  }
  auto& m = CurrentImpl();
  auto e = std::make_shared<RoutineEntry>();
  e->owner = weak_from_this();
  e->ownerKey = this;
  e->handle = routine.Release();
  m.routines.push_back(e);
  m.Resume(*e);
  return RoutineHandle(std::shared_ptr<RoutineState>(e, &e->state));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (handle.State()) handle.State()->stopped = true;
}

void Component::StopAllCoroutines() { CurrentImpl().StopRoutinesOf(this); }

void Component::Invoke(const std::string& key, double delay, std::function<void()> fn) {
  AddInvoke(key, delay, std::nullopt, std::move(fn));
}

void Component::InvokeRepeating(const std::string& key, double delay, double rate, std::function<void()> fn) {
  AddInvoke(key, delay, rate, std::move(fn));
}

void Component::AddInvoke(const std::string& key, double delay, std::optional<double> rate, std::function<void()> fn) {
  auto& m = CurrentImpl();
  auto e = std::make_shared<InvokeEntry>();
  e->owner = weak_from_this();
  e->ownerKey = this;
  e->key = key;
  e->due = m.t.time + delay;
  e->rate = rate;
  e->startFrame = m.t.frame;
  e->fn = std::move(fn);
  m.invokes.push_back(std::move(e));
}

void Component::CancelInvoke() { CurrentImpl().CancelInvokesOf(this); }

void Component::CancelInvoke(const std::string& key) {
  for (auto& i : CurrentImpl().invokes)
    if (i->ownerKey == this && i->key == key) i->cancelled = true;
}

bool Component::IsInvoking() const {
  for (auto& i : CurrentImpl().invokes)
    if (i->ownerKey == this && !i->cancelled) return true;
  return false;
}

bool Component::IsInvoking(const std::string& key) const {
  for (auto& i : CurrentImpl().invokes)
    if (i->ownerKey == this && !i->cancelled && i->key == key) return true;
  return false;
}

}  // namespace engine
