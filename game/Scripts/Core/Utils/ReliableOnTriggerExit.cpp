#include "Scripts/Core/Utils/ReliableOnTriggerExit.h"

#include <algorithm>

namespace game {

engine::Ref<ReliableOnTriggerExit> ReliableOnTriggerExit::Watching(physics::Collider& c) {
  for (auto& instance : c.gameObject().GetComponents<ReliableOnTriggerExit>())
    if (instance->thisCollider == &c) return instance;
  return {};
}

ReliableOnTriggerExit::_OnTriggerExit* ReliableOnTriggerExit::Find(engine::GameObject& caller) {
  for (auto& [key, callback] : waitingForOnTriggerExit)
    if (key == &caller) return &callback;
  return nullptr;
}

void ReliableOnTriggerExit::NotifyTriggerEnter(physics::Collider& c, engine::GameObject& caller,
                                               _OnTriggerExit onTriggerExit) {
  auto instance = Watching(c);
  if (!instance) {
    instance = c.gameObject().AddComponent<ReliableOnTriggerExit>();
    instance->thisCollider = engine::RefTo(&c);
  }
  if (_OnTriggerExit* waiting = instance->Find(caller)) {
    // A second enter without an exit between: the caller hears the missing exit first.
    instance->ignoreNotifyTriggerExit = true;
    const _OnTriggerExit callback = *waiting;
    callback(engine::RefTo(&c));
    instance->ignoreNotifyTriggerExit = false;
    return;
  }
  instance->waitingForOnTriggerExit.emplace_back(engine::RefTo(&caller), std::move(onTriggerExit));
  instance->SetEnabled(true);
}

bool ReliableOnTriggerExit::NotifyTriggerExit(const engine::Ref<physics::Collider>& c, engine::GameObject& caller) {
  if (!c) return false;
  auto instance = Watching(*c);
  if (!instance || instance->ignoreNotifyTriggerExit) return false;
  auto& waiting = instance->waitingForOnTriggerExit;
  const auto it = std::find_if(waiting.begin(), waiting.end(), [&](const auto& entry) { return entry.first == &caller; });
  if (it == waiting.end()) return false;
  waiting.erase(it);
  if (waiting.empty()) instance->SetEnabled(false);
  return true;
}

void ReliableOnTriggerExit::DeliverExits() {
  ignoreNotifyTriggerExit = true;
  // Callbacks may enter again or leave: they work on the list as it is, this delivery on a copy.
  const auto waiting = waitingForOnTriggerExit;
  for (const auto& [caller, callback] : waiting)
    if (caller) callback(thisCollider);
  ignoreNotifyTriggerExit = false;
  waitingForOnTriggerExit.clear();
  SetEnabled(false);
}

void ReliableOnTriggerExit::Update() {
  if (!thisCollider) {
    DeliverExits();
    engine::Destroy(*this);
  } else if (!thisCollider->enabled()) {
    DeliverExits();
  }
}

void ReliableOnTriggerExit::OnDisable() {
  if (!gameObject().activeInHierarchy()) DeliverExits();
}

// Destroyed with its object, the watcher is the last one who knows who is still inside.
void ReliableOnTriggerExit::OnDestroy() {
  if (!waitingForOnTriggerExit.empty()) DeliverExits();
}

}  // namespace game
