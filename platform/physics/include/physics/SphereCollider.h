#pragma once
#include "physics/Collider.h"

namespace physics {

class SphereCollider final : public Collider {
 public:
  float radius() const { return _radius; }  // local; the world radius takes the largest axis of the object's scale
  void SetRadius(float radius);

  ShapeKind kind() const override { return ShapeKind::Sphere; }
  glm::vec3 WorldHalfExtents() const override;
  float WorldRadius() const;

 private:
  float _radius = 0.5f;
};

}  // namespace physics
