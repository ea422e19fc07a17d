#pragma once
// The pool of the map's spaceships.
#include "Scripts/Core/Pooling/Factory/MonoObjectFactory.h"
#include "Scripts/Map/Spaceship.h"

namespace game {

class ShipFactory : public MonoObjectFactory<Spaceship> {
 public:
  // Takes a ship and places it, which releases its life routine; none when the pool has no ship.
  engine::Ref<Spaceship> SpawnShip(PoolableMapEntity key, const glm::vec3& position, const glm::quat& rotation) {
    auto ship = Get(PoolKey::Of(key));
    return ship ? ship->SetTransform(position, rotation) : engine::Ref<Spaceship>{};
  }

 protected:
  void Start() override { Init(); }
};

}  // namespace game
