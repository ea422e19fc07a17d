#include "FightTargets.h"

#include <limits>
#include <string>

#include "KeenFight.h"
#include "KeenLoadout.h"
#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARSpawnPlacer.h"
#include "Scripts/Units/Alien/Alien.h"
#include "engine/All.h"
#include "physics/SphereCollider.h"
#include "scenario/Targets.h"

namespace app {

namespace {

using scenario::TargetPoint;

// The world point always (camera steps turn towards it), the screen point when the camera sees it.
TargetPoint At(const glm::vec3& world, const std::string& what) {
  const auto camera = engine::Camera::main();
  if (!camera) return {std::nullopt, "there is no main camera", false, world, std::nullopt};
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  if (screen.z <= 0.0f) return {std::nullopt, what + " is behind the camera", false, world, std::nullopt};
  return {glm::vec2(screen.x, screen.y), {}, false, world, std::nullopt};
}

TargetPoint Missing(std::string what) { return {std::nullopt, std::move(what), false, std::nullopt, std::nullopt}; }

// Targets are looked up every frame while a step aims or follows; a search of the whole scene each
// time was most of a headless fight's cost. The one found stays while it lives and is active.
template <class T>
engine::Ref<T> Kept() {
  static engine::Ref<T> kept;
  if (!kept || !kept->gameObject().activeInHierarchy()) kept = engine::FindObjectOfType<T>();
  return kept;
}

TargetPoint NearestSpawnBeacon(const std::string&) {
  const auto placer = Kept<game::ARSpawnPlacer>();
  const auto camera = engine::Camera::main();
  if (!placer || !camera) return Missing("no fight is finding its start");
  const glm::vec3 eye = camera->transform().position();
  engine::Ref<game::ARSpawnPoint> nearest;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& beacon : placer->PlacedSpawnPoints) {
    if (!beacon || !beacon->gameObject().activeInHierarchy()) continue;
    const float distance = glm::length(beacon->transform().position() - eye);
    if (distance < best) {
      best = distance;
      nearest = beacon;
    }
  }
  if (!nearest) return Missing("no spawn beacon has been placed yet");
  return At(nearest->transform().position(), "the nearest spawn beacon");
}

// The body's middle, where shots aim: the alien's own position is at its feet.
TargetPoint FoughtAlien(const std::string&) {
  const auto fight = Kept<game::ARFightController>();
  if (!fight) return Missing("there is no fight");
  const auto& alien = fight->Alien();
  if (!alien || !alien->gameObject().activeInHierarchy()) return Missing("no alien has appeared yet");
  const auto body = alien->GetComponent<physics::SphereCollider>();
  const glm::vec3 middle = body ? alien->transform().TransformPoint(body->center()) : alien->transform().position();
  return At(middle, "the alien");
}

}  // namespace

void RegisterFightTargets() {
  scenario::RegisterTarget("nearest_spawn_beacon", NearestSpawnBeacon);
  scenario::RegisterTarget("alien", FoughtAlien);
  RegisterKeenFighter();
  RegisterKeenLoadout();
}

}  // namespace app
