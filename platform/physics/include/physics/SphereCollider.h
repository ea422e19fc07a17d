#pragma once
#include "physics/Collider.h"

namespace physics {

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;  // local; the world radius takes the largest axis of the object's scale

  ShapeKind kind() const override { return ShapeKind::Sphere; }
  glm::vec3 WorldHalfExtents() const override;
  float WorldRadius() const;
};

}  // namespace physics
