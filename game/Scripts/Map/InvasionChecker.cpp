/*
 * Tells the map player controller when the player enters or leaves an invasion area. Each entry is
 * also registered with ReliableOnTriggerExit, so the leave can come from its callback or from the
 * physics exit, and both end in Left.
 */
#include "Scripts/Map/InvasionChecker.h"

#include "Scripts/Core/Utils/ReliableOnTriggerExit.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Map/MapPlayerController.h"
#include "physics/Collider.h"

namespace game {

namespace {

constexpr const char* kInvasionAreaTag = "InvasionArea";

}  // namespace

void InvasionChecker::Awake() {
  _mapPlayerController = gameObject().GetComponentInParent<MapPlayerController>();
  if (!_mapPlayerController)
    engine::Log::Error("[InvasionChecker] Cannot get mapPlayerController component! Please investigate");
}

void InvasionChecker::OnTriggerEnter(physics::Collider& other) {
  if (!other.CompareTag(kInvasionAreaTag)) return;
  // Registered before the hub is looked up, so the leave is reported even for an area whose hub
  // was not found.
  ReliableOnTriggerExit::NotifyTriggerEnter(other, gameObject(), [this](const engine::Ref<physics::Collider>&) { Left(); });
  auto hub = other.gameObject().GetComponentInParent<Hub>();
  if (!hub) {
    engine::Log::Error("[InvasionChecker] Cannot get hub on contact with invasion collider! Please investigate");
    return;
  }
  if (_mapPlayerController) _mapPlayerController->NotifyPlayerInvasionInteraction(true, hub);
}

void InvasionChecker::OnTriggerExit(physics::Collider& other) {
  if (!other.CompareTag(kInvasionAreaTag)) return;
  // The area's watcher may have delivered this exit already; only the first one counts.
  if (ReliableOnTriggerExit::NotifyTriggerExit(engine::RefTo(&other), gameObject())) Left();
}

// Leaving passes an empty hub; only entering names one.
void InvasionChecker::Left() {
  if (_mapPlayerController) _mapPlayerController->NotifyPlayerInvasionInteraction(false, {});
}

}  // namespace game
