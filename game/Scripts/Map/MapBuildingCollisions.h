#pragma once
// Flattens the building the avatar stands in, and gives it back its own scale when it leaves.
#include <map>

#include "engine/All.h"
#include "physics/TriggerListener.h"

namespace game {

class MapBuildingCollisions : public engine::Component, public physics::TriggerListener {
 public:
  static constexpr float PLAYER_IN_BUILDING_SCALE = 0.01f;

  void OnTriggerEnter(physics::Collider& other) override;
  void OnTriggerExit(physics::Collider& other) override;

 private:
  std::map<std::uint64_t, glm::vec3> _originalScales;  // by the building object's instance
};

}  // namespace game
