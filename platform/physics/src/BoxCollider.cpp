#include "physics/BoxCollider.h"

#include "engine/Transform.h"

namespace physics {

glm::vec3 BoxCollider::WorldHalfExtents() const { return glm::abs(size * transform().lossyScale()) * 0.5f; }

}  // namespace physics
