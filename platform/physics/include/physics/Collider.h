#pragma once
// A collision shape on a scene object. It takes part in the physics world while it is enabled on an
// active object; its object's tag and layer are what queries and triggers report and filter by. A
// trigger reports enters and exits to the TriggerListener components of both objects instead of
// pushing bodies apart.
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace physics {

class Rigidbody;

enum class ShapeKind { Sphere, Box };

class Collider : public engine::Component {
 public:
  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger);
  const glm::vec3& center() const { return _center; }  // in the object's local space
  void SetCenter(const glm::vec3& center);

  virtual ShapeKind kind() const = 0;
  // The shape's half extents in world units (a sphere's radius in each), the object's scale applied.
  virtual glm::vec3 WorldHalfExtents() const = 0;
  glm::vec3 WorldCenter() const;

  // The rigid body on this object or the nearest parent, or none: a collider without one is static.
  engine::Ref<Rigidbody> attachedRigidbody() const;

  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;
  int layer() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The shape changed: the physics world looks at this collider again in its next step.
  void ShapeEdited();

 private:
  bool _isTrigger = false;
  glm::vec3 _center{0.0f};
  bool _inWorld = false;  // from OnEnable to OnDisable
};

}  // namespace physics
