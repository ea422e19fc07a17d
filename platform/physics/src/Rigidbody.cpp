/*
 * Holds velocities and forces until the World's sync hands them to Bullet; after a step, WriteBack
 * stores the simulated velocities here.
 */
#include "physics/Rigidbody.h"

#include "World.h"
#include "engine/Transform.h"

namespace physics {

void Rigidbody::SetVelocity(const glm::vec3& v) {
  _velocity = v;
  _velocityDirty = true;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  _angularVelocity = w;
  _velocityDirty = true;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic) return;
  const float m = mass > 0.0f ? mass : 1e-4f;
  switch (mode) {
    case ForceMode::Force:
      _pendingForce += force;
      break;
    case ForceMode::Acceleration:
      // Scaled by mass because Bullet divides the force by it again.
      _pendingForce += force * m;
      break;
    case ForceMode::Impulse:
      // Changes the velocity at once, without waiting for a step: an impulse of 10 on mass 2 adds
      // 5.
      SetVelocity(_velocity + force / m);
      break;
    case ForceMode::VelocityChange:
      SetVelocity(_velocity + force);
      break;
  }
}

glm::vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::OnEnable() { World::Current().RigidbodyChanged(*this); }
void Rigidbody::OnDisable() { World::Current().RigidbodyChanged(*this); }

}  // namespace physics
