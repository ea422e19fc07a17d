#pragma once
// The player's reach: a sphere trigger on the avatar that lists the hubs and spaceships inside it
// and switches their range looks. Destroyed hubs leave the list at the next one-second pruning.
#include <vector>

#include "Scripts/Core/ConnectionsTo.h"
#include "Scripts/Core/Pooling/Poolable/IPoolable.h"
#include "engine/All.h"
#include "physics/SphereCollider.h"
#include "physics/TriggerListener.h"

namespace game {

class Hub;
class PlayerInteraction;
class Spaceship;

class InRangeChecker : public engine::Component, public physics::TriggerListener {
 public:
  // Designer-set.
  engine::Ref<physics::SphereCollider> _collider;
  engine::Ref<PlayerInteraction> _interaction;

  std::vector<engine::Ref<Spaceship>> NearbySpaceships;
  std::vector<engine::Ref<Hub>> NearbyHubs;

  void OnTriggerEnter(physics::Collider& other) override;
  void OnTriggerExit(physics::Collider& other) override;
  void RemoveSpaceship(IPoolable& spaceship);
  void SetHubHighlight() { RemoveNullPointsOfInterests(); }
  void RemoveNullPointsOfInterests();

 protected:
  void Start() override;

 private:
  void HubTriggerAction(bool enter, physics::Collider& collider);
  void AlienTriggerAction(bool enter, physics::Collider& collider);

  ConnectionsTo<Spaceship> _shipReturns;  // the nearby ships' returns to their pool
};

}  // namespace game
