#include "physics/Collider.h"

#include "World.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "physics/Rigidbody.h"

namespace physics {

glm::vec3 Collider::WorldCenter() const { return transform().TransformPoint(center); }

engine::Ref<Rigidbody> Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

const std::string& Collider::tag() const { return gameObject().tag(); }
bool Collider::CompareTag(const std::string& t) const { return gameObject().tag() == t; }
int Collider::layer() const { return gameObject().layer(); }

void Collider::OnEnable() { World::Current().Add(*this); }
void Collider::OnDisable() { World::Current().Remove(*this); }

}  // namespace physics
