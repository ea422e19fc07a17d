#pragma once
// A rigid body on a scene object: the first collider on its own object is its shape. A dynamic body
// falls with gravity and is moved by the physics step, which writes its pose to the transform; a
// kinematic one follows its transform and pushes dynamic bodies. Colliders on the same object or
// below it move with it and count as attached to it.
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace physics {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public engine::Component {
 public:
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  float drag = 0.0f;
  float angularDrag = 0.05f;

  const glm::vec3& velocity() const { return _velocity; }
  void SetVelocity(const glm::vec3& v);
  const glm::vec3& angularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(const glm::vec3& w);
  // Force and Acceleration act over the next fixed step; Impulse and VelocityChange change the
  // velocity at once. A kinematic body ignores them.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

  glm::vec3 position() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class World;
  glm::vec3 _velocity{0.0f};
  glm::vec3 _angularVelocity{0.0f};
  glm::vec3 _pendingForce{0.0f};
  bool _velocityDirty = false;
};

}  // namespace physics
