/*
 * Enters a collider into the physics World while it is enabled and takes it out when disabled.
 * Edits to its values only queue its body there, and the World's next sync reads them.
 */
#include "physics/Collider.h"

#include "World.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "physics/Rigidbody.h"

namespace physics {

glm::vec3 Collider::WorldCenter() const { return transform().TransformPoint(_center); }

void Collider::SetIsTrigger(bool trigger) {
  _isTrigger = trigger;
  ShapeEdited();
}

void Collider::SetCenter(const glm::vec3& center) {
  _center = center;
  ShapeEdited();
}

void Collider::ShapeEdited() {
  // Outside the World there is no body to update; the current values are read after OnEnable adds
  // one.
  if (_inWorld) World::Current().Edited(*this);
}

engine::Ref<Rigidbody> Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

const std::string& Collider::tag() const { return gameObject().tag(); }
bool Collider::CompareTag(const std::string& t) const { return gameObject().tag() == t; }
int Collider::layer() const { return gameObject().layer(); }

void Collider::OnEnable() {
  _inWorld = true;
  World::Current().Add(*this);
}

void Collider::OnDisable() {
  _inWorld = false;
  World::Current().Remove(*this);
}

}  // namespace physics
