#pragma once
#include "physics/Collider.h"

namespace physics {

class BoxCollider final : public Collider {
 public:
  glm::vec3 size{1.0f};  // full size, local; turned with the object

  ShapeKind kind() const override { return ShapeKind::Box; }
  glm::vec3 WorldHalfExtents() const override;
};

}  // namespace physics
