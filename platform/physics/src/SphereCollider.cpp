/*
 * Sizes a sphere by its largest absolute scale axis, keeping it round: radius 0.5 at scale (1, -3,
 * 2) gives 1.5.
 */
#include "physics/SphereCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace physics {

float SphereCollider::WorldRadius() const {
  const glm::vec3 s = glm::abs(transform().lossyScale());
  return std::abs(_radius) * std::max(s.x, std::max(s.y, s.z));
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeEdited();
}

glm::vec3 SphereCollider::WorldHalfExtents() const { return glm::vec3(WorldRadius()); }

}  // namespace physics
