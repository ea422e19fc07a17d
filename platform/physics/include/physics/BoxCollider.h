#pragma once
#include "physics/Collider.h"

namespace physics {

class BoxCollider final : public Collider {
 public:
  const glm::vec3& size() const { return _size; }  // full size, local; turned with the object
  void SetSize(const glm::vec3& size);

  ShapeKind kind() const override { return ShapeKind::Box; }
  glm::vec3 WorldHalfExtents() const override;

 private:
  glm::vec3 _size{1.0f};
};

}  // namespace physics
