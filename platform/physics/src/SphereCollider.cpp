#include "physics/SphereCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace physics {

float SphereCollider::WorldRadius() const {
  const glm::vec3 s = glm::abs(transform().lossyScale());
  return std::abs(radius) * std::max(s.x, std::max(s.y, s.z));
}

glm::vec3 SphereCollider::WorldHalfExtents() const { return glm::vec3(WorldRadius()); }

}  // namespace physics
