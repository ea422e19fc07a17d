#pragma once
// Notices when the player walks into a hub's invasion area and out of it, also when the area goes
// while the player is inside.
#include "engine/All.h"
#include "physics/TriggerListener.h"

namespace game {

class MapPlayerController;

class InvasionChecker : public engine::Component, public physics::TriggerListener {
 public:
  void OnTriggerEnter(physics::Collider& other) override;
  void OnTriggerExit(physics::Collider& other) override;

 protected:
  void Awake() override;

 private:
  void Left();
  engine::Ref<MapPlayerController> _mapPlayerController;
};

}  // namespace game
