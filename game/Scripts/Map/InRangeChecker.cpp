/*
 * Turns trigger contacts into lists of the hubs and ships in reach. Entering and leaving share one
 * action per kind, which updates the list and the object's look together. Ships can also leave by
 * returning to their pool, and dead hubs are pruned by a repeating call.
 */
#include "Scripts/Map/InRangeChecker.h"

#include <algorithm>

#include "Scripts/Map/Hub.h"
#include "Scripts/Map/PlayerInteraction.h"
#include "Scripts/Map/Spaceship.h"

namespace game {

void InRangeChecker::Start() {
  // The trigger takes its radius from the interaction distance, so both agree on what is in reach.
  if (_collider && _interaction) _collider->SetRadius(_interaction->_maxInteractDistance);
  InvokeRepeating("SetHubHighlight", 0.0, 1.0, [this] { SetHubHighlight(); });
}

void InRangeChecker::OnTriggerEnter(physics::Collider& other) {
  if (other.CompareTag("HubPoi")) HubTriggerAction(true, other);
  else if (other.CompareTag("Alien")) AlienTriggerAction(true, other);
}

void InRangeChecker::OnTriggerExit(physics::Collider& other) {
  if (other.CompareTag("HubPoi")) HubTriggerAction(false, other);
  else if (other.CompareTag("Alien")) AlienTriggerAction(false, other);
}

void InRangeChecker::HubTriggerAction(bool enter, physics::Collider& collider) {
  // The hub sits on the parent of the object touched, whereas a ship is on the object itself.
  auto parent = collider.gameObject().parent();
  auto hub = parent ? parent->GetComponent<Hub>() : engine::Ref<Hub>{};
  if (!hub) return;
  const auto it = std::find(NearbyHubs.begin(), NearbyHubs.end(), hub);
  // Ignores an enter for a listed hub and an exit for an unlisted one; this prevents duplicates
  // and keeps erase from getting the end iterator.
  if ((it != NearbyHubs.end()) == enter) return;
  if (enter)
    NearbyHubs.push_back(hub);
  else
    NearbyHubs.erase(it);
  hub->SetInRangeVisual(enter);
}

void InRangeChecker::AlienTriggerAction(bool enter, physics::Collider& collider) {
  auto ship = collider.gameObject().GetComponent<Spaceship>();
  if (!ship) return;
  const auto it = std::find(NearbySpaceships.begin(), NearbySpaceships.end(), ship);
  if ((it != NearbySpaceships.end()) == enter) return;
  ship->SetHighlightFeedBack(enter);
  if (enter) {
    // Listens for the pool return only while the ship is listed; both ways out drop the
    // connection.
    _shipReturns.Keep(ship, ship->onPoolReturn.Subscribe(this, &InRangeChecker::RemoveSpaceship));
    NearbySpaceships.push_back(ship);
  } else {
    _shipReturns.Drop(*ship);
    NearbySpaceships.erase(it);
  }
}

void InRangeChecker::RemoveSpaceship(IPoolable& poolable) {
  auto* ship = dynamic_cast<Spaceship*>(&poolable);
  if (!ship) return;
  _shipReturns.Drop(*ship);
  std::erase(NearbySpaceships, engine::RefTo(ship));
}

void InRangeChecker::RemoveNullPointsOfInterests() {
  // Goes backwards so that an erase shifts only entries already checked.
  for (auto i = NearbyHubs.size(); i-- > 0;)
    if (!NearbyHubs[i]) NearbyHubs.erase(NearbyHubs.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace game
