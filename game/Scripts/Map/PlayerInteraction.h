#pragma once
// Turns single taps on the map into a tapped hub, a tapped spaceship or a tapped ground point, each
// with whether it is in the player's reach: the first collider a ray from the main camera meets
// decides, by its tag.
#include "Scripts/Map/MapLayers.h"
#include "engine/All.h"
#include "input/Finger.h"
#include "physics/LayerMask.h"

namespace game {

class Hub;
class InRangeChecker;
class Spaceship;

class PlayerInteraction : public engine::Component {
 public:
  static constexpr float RAY_LENGTH = 9999.0f;

  // Designer-set.
  engine::Ref<InRangeChecker> _inRangeChecker;
  engine::Ref<engine::GameObject> _playerPosition;
  physics::LayerMask _interactLayer = MapLayers::TAP_MASK;
  float _maxInteractDistance = 15.0f;

  engine::Event<bool, engine::Ref<Hub>> UIHubTrigger;
  engine::Event<bool, engine::Ref<Spaceship>> UISpaceshipPageTrigger;
  engine::Event<glm::vec3> OnGroundClicked;

  float GetAlienInteractionRange() const { return _maxInteractDistance; }
  float PlayerScaledInteractionRange() const;
  void FireRay(const input::Finger& finger);

 protected:
  void OnEnable() override;

 private:
  void HubTap(engine::GameObject& hit);
  void SpaceshipTap(engine::GameObject& hit);
};

}  // namespace game
