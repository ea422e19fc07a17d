#include "engine/Transform.h"

#include <atomic>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
  GameObject* p = _owner.parentObject();
  return p ? &p->transform() : nullptr;
}

namespace {

std::uint64_t NextStamp() {
  static std::atomic<std::uint64_t> stamps{0};
  return stamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

void Transform::WorldChanged() {
  if (_stale) return;
  _stale = true;
  if (_watcher) _watcher->WorldMoved(*this);
  for (const auto& child : _owner.children()) child->transform().WorldChanged();
}

const Transform::World& Transform::Composed() const {
  if (!_stale) return _world;
  const Transform* p = ParentTransform();
  const World* above = p ? &p->Composed() : nullptr;
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1.0f), _localScale);
  _world.matrix = above ? above->matrix * local : local;
  _world.inverseMade = false;
  _world.rotation = above ? above->rotation * _localRotation : _localRotation;
  _world.scale = above ? above->scale * _localScale : _localScale;
  _world.stamp = NextStamp();
  _stale = false;
  return _world;
}

glm::mat4 Transform::localToWorld() const { return Composed().matrix; }

glm::vec3 Transform::position() const {
  // The translation column of the composed matrix is the parent's matrix applied to the local position.
  return ParentTransform() ? glm::vec3(Composed().matrix[3]) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  const Transform* p = ParentTransform();
  _localPosition = p ? p->InverseTransformPoint(world) : world;
  WorldChanged();
}

glm::quat Transform::rotation() const { return ParentTransform() ? Composed().rotation : _localRotation; }

void Transform::SetRotation(const glm::quat& world) {
  const Transform* p = ParentTransform();
  _localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
  WorldChanged();
}

glm::vec3 Transform::lossyScale() const { return ParentTransform() ? Composed().scale : _localScale; }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(Composed().matrix * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  const World& composed = Composed();
  if (!composed.inverseMade) {
    _world.inverse = glm::inverse(composed.matrix);
    _world.inverseMade = true;
  }
  return glm::vec3(_world.inverse * glm::vec4(world, 1.0f));
}

glm::quat Transform::FromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // Inverse of FromEuler (y * x * z), angles wrapped to 0..360 degrees.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    return deg < 0 ? deg + 360.0f : deg;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(FromEuler(d)); }
glm::vec3 Transform::localEulerAngles() const { return ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  _localRotation = FromEuler(d);
  WorldChanged();
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  // quatLookAtLH points +z at the target, as forward() expects.
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace engine
