/*
 * Lets only colliders tagged MainCamera through, as true on entry and false on exit; other bodies
 * raise no event.
 */
#include "Scripts/AR/ARSpawnTriggerArea.h"

#include "physics/Collider.h"

namespace game {

void ARSpawnTriggerArea::OnTriggerEnter(physics::Collider& other) {
  if (other.CompareTag("MainCamera")) OnAllignedBody.Invoke(true);
}

void ARSpawnTriggerArea::OnTriggerExit(physics::Collider& other) {
  if (other.CompareTag("MainCamera")) OnAllignedBody.Invoke(false);
}

}  // namespace game
