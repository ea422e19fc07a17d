#pragma once
// The fight scene's scanning side as the fight controller sees it: the event that says where the
// fight begins, and the count-down that running away stops. Plane finding, beacons and the
// count-down itself are built on this component.
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class ARScanningController : public engine::Component {
 public:
  engine::Event<glm::vec3> OnStartFight;  // the spawn point

  void StartFight(const glm::vec3& spawnPoint) { OnStartFight.Invoke(spawnPoint); }
  void StopCoutDownTimer() {}
};

}  // namespace game
