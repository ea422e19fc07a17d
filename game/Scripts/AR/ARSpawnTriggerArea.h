#pragma once
// The area around a chosen beacon in which the player must stand: tells when the camera enters or
// leaves it.
#include "engine/Component.h"
#include "engine/Event.h"
#include "physics/TriggerListener.h"

namespace game {

class ARSpawnTriggerArea : public engine::Component, public physics::TriggerListener {
 public:
  engine::Event<bool> OnAllignedBody;  // true: the camera is inside

  void OnTriggerEnter(physics::Collider& other) override;
  void OnTriggerExit(physics::Collider& other) override;
};

}  // namespace game
