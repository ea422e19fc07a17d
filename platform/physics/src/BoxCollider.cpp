/*
 * Derives world half extents from size and absolute scale, so mirrored objects stay positive.
 */
#include "physics/BoxCollider.h"

#include "engine/Transform.h"

namespace physics {

void BoxCollider::SetSize(const glm::vec3& size) {
  _size = size;
  ShapeEdited();
}

glm::vec3 BoxCollider::WorldHalfExtents() const { return glm::abs(_size * transform().lossyScale()) * 0.5f; }

}  // namespace physics
