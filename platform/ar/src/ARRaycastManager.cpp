#include "ar/ARRaycastManager.h"

#include <algorithm>
#include <cmath>

#include "SimulatorState.h"
#include "engine/Camera.h"
#include "engine/Transform.h"

namespace ar {

bool ARRaycastManager::Raycast(const glm::vec2& screenPoint, std::vector<ARRaycastHit>& hits,
                               TrackableType mask) const {
  hits.clear();
  const auto camera = engine::Camera::main();
  if (!camera) return false;
  return Raycast(camera->ScreenPointToRay(screenPoint), hits, mask);
}

bool ARRaycastManager::Raycast(const engine::Ray& ray, std::vector<ARRaycastHit>& hits, TrackableType mask) const {
  hits.clear();
  const glm::vec3 direction = glm::normalize(ray.direction);
  auto& sim = detail::Simulation();
  for (const auto& manager : sim.managers) {
    if (!manager) continue;
    for (const auto& plane : manager->trackables()) {
      const glm::vec3 n = plane->normal();
      const float facing = glm::dot(direction, n);
      if (std::abs(facing) < 1e-6f) continue;  // along the plane
      const float distance = glm::dot(plane->center() - ray.origin, n) / facing;
      if (distance < 0.0f) continue;
      const glm::vec3 point = ray.origin + direction * distance;
      const glm::quat rotation = plane->transform().rotation();
      const glm::vec3 local = glm::inverse(rotation) * (point - plane->center());
      const glm::vec2 half = plane->extents();
      const bool inside = std::abs(local.x) <= half.x && std::abs(local.z) <= half.y;
      TrackableType type = TrackableType::None;
      if (inside && Has(mask, TrackableType::PlaneWithinPolygon)) {
        type = TrackableType::PlaneWithinPolygon;
      } else if (inside && Has(mask, TrackableType::PlaneWithinBounds)) {
        type = TrackableType::PlaneWithinBounds;
      } else if (Has(mask, TrackableType::PlaneWithinInfinity)) {
        type = TrackableType::PlaneWithinInfinity;
      } else {
        continue;
      }
      hits.push_back({distance, plane->trackableId(), Pose{point, rotation}, type});
    }
  }
  std::sort(hits.begin(), hits.end(), [](const ARRaycastHit& a, const ARRaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.trackableId < b.trackableId;
  });
  return !hits.empty();
}

}  // namespace ar
