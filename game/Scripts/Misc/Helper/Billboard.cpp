#include "Scripts/Misc/Helper/Billboard.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace game {

void Billboard::Start() {
  _selfTransform = &transform();
  if (!_camera) _camera = engine::Camera::main();
}

glm::quat Billboard::ParentRotation() const {
  const engine::GameObject* parent = _selfTransform->gameObject().parentObject();
  return parent ? parent->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

std::uint64_t Billboard::ParentStamp() const {
  const engine::GameObject* parent = _selfTransform->gameObject().parentObject();
  return parent ? parent->transform().worldStamp() : 0;
}

void Billboard::Update() {
  if (!_camera || !_selfTransform) return;
  const glm::vec3 camera = _camera->transform().position();
  // The object's place does not follow its own turn: while the parent and the local place stand,
  // it is where the last turn found it, without composing the turned transform again.
  const std::uint64_t parentStamp = ParentStamp();
  const bool placeStands =
      _aim && _aim->parentStamp == parentStamp && _aim->localPosition == _selfTransform->localPosition();
  const glm::vec3 self = placeStands ? _aim->self : _selfTransform->position();
  if (_aim && _aim->camera == camera && _aim->self == self && _aim->localRotation == _selfTransform->localRotation() &&
      _aim->parentRotation == ParentRotation())
    return;
  const glm::vec3 to = camera - self;
  if (to.x == 0.0f && to.z == 0.0f) return;  // straight above or below: no way to face
  // The turn about the vertical axis that points +z (forward) along the flat direction.
  float yaw = std::atan2(to.x, to.z);
  if (_shouldFlip) yaw += glm::pi<float>();
  _selfTransform->SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
  _aim = Aim{camera, self, ParentRotation(), _selfTransform->localRotation(), parentStamp,
             _selfTransform->localPosition()};
}

}  // namespace game
