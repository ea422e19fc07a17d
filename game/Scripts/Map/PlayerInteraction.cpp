/*
 * Casts a ray from the main camera through each single tap and passes the first hit on by its tag.
 * Hubs and ships are checked against the range checker's lists, and the result travels with the
 * event, so listeners also hear of taps out of reach. Ground taps report only the point.
 */
#include "Scripts/Map/PlayerInteraction.h"

#include <algorithm>

#include "Scripts/Core/Tutorials/FirstTutorials.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Map/InRangeChecker.h"
#include "Scripts/Map/Spaceship.h"
#include "physics/Physics.h"

namespace game {

void PlayerInteraction::OnEnable() {
  if (PlayerInputManager::Exist())
    ListenWhileEnabled(PlayerInputManager::Instance()->OnSingleTap.Subscribe(this, &PlayerInteraction::FireRay));
}

// Scales the reach by the player object's x scale: 15 at scale 2 gives 30. Taps do not use it;
// they rely on the range checker.
float PlayerInteraction::PlayerScaledInteractionRange() const {
  const float scale = _playerPosition ? _playerPosition->transform().localScale().x : 1.0f;
  return _maxInteractDistance * scale;
}

void PlayerInteraction::FireRay(const input::Finger& finger) {
  auto camera = engine::Camera::main();
  if (!camera) return;
  const auto hit = physics::Physics::Raycast(camera->ScreenPointToRay(finger.screenPosition), RAY_LENGTH, _interactLayer);
  if (!hit || !hit->gameObject) return;
  if (hit->tag == "HubPoi")
    HubTap(*hit->gameObject);
  else if (hit->tag == "Alien")
    SpaceshipTap(*hit->gameObject);
  else if (hit->tag == "Tile")
    OnGroundClicked.Invoke(hit->point);
}

void PlayerInteraction::HubTap(engine::GameObject& hit) {
  if (FirstTutorialsPending()) return;
  // The tapped collider sits on a child object, and the hub component on its direct parent.
  auto parent = hit.parent();
  auto hub = parent ? parent->GetComponent<Hub>() : engine::Ref<Hub>{};
  if (!hub) {
    engine::Log::Error("[PLayerInteraction] Cannot get hub component after click!");
    return;
  }
  const bool inRange = _inRangeChecker && std::find(_inRangeChecker->NearbyHubs.begin(),
                                                    _inRangeChecker->NearbyHubs.end(), hub) != _inRangeChecker->NearbyHubs.end();
  UIHubTrigger.Invoke(inRange, hub);
}

void PlayerInteraction::SpaceshipTap(engine::GameObject& hit) {
  auto ship = hit.GetComponent<Spaceship>();
  if (!ship) {
    engine::Log::Error("[PLayerInteraction] Cannot get spaceship component after click!");
    return;
  }
  // Binding to the const reference keeps the list alive here, also the empty one used when there
  // is no checker.
  const auto& nearby = _inRangeChecker ? _inRangeChecker->NearbySpaceships : std::vector<engine::Ref<Spaceship>>{};
  const bool inRange = std::find(nearby.begin(), nearby.end(), ship) != nearby.end();
  if (!ship->IsClickable) return;
  // Stopped before listeners are told, so the ship does not leave on its own until its life
  // routine is started again.
  ship->StopLifeTimeCoroutine();
  UISpaceshipPageTrigger.Invoke(inRange, ship);
}

}  // namespace game
