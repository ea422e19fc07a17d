#pragma once
// Makes sure that a caller inside a trigger hears its exit also when the trigger's collider is
// disabled, destroyed or its object deactivated. Attached on demand to the trigger's object, one
// instance per watched collider; it delivers the waiting callers' exit callbacks itself.
//
// The physics layer reports those exits too, in a later fixed step. A caller that acts on exits
// acts only when NotifyTriggerExit answers true (or when its callback is called), so that it acts
// once whichever of the two comes first.
#include <functional>
#include <utility>
#include <vector>

#include "engine/All.h"
#include "physics/Collider.h"

namespace game {

class ReliableOnTriggerExit : public engine::Component {
 public:
  // Receives the watched collider, or nothing when it was destroyed.
  using _OnTriggerExit = std::function<void(const engine::Ref<physics::Collider>&)>;

  engine::Ref<physics::Collider> thisCollider;
  bool ignoreNotifyTriggerExit = false;
  // Caller object → its exit callback, in the order the callers entered.
  std::vector<std::pair<engine::Ref<engine::GameObject>, _OnTriggerExit>> waitingForOnTriggerExit;

  static void NotifyTriggerEnter(physics::Collider& c, engine::GameObject& caller, _OnTriggerExit onTriggerExit);
  // True when the caller was waiting for this exit and is now taken off.
  static bool NotifyTriggerExit(const engine::Ref<physics::Collider>& c, engine::GameObject& caller);

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static engine::Ref<ReliableOnTriggerExit> Watching(physics::Collider& c);
  _OnTriggerExit* Find(engine::GameObject& caller);
  void DeliverExits();
};

}  // namespace game
