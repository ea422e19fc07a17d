#include "Scripts/Misc/Helper/Billboard.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace game {

void Billboard::Start() {
  _selfTransform = &transform();
  if (!_camera) _camera = engine::Camera::main();
}

void Billboard::Update() {
  if (!_camera || !_selfTransform) return;
  const glm::vec3 to = _camera->transform().position() - _selfTransform->position();
  if (to.x == 0.0f && to.z == 0.0f) return;  // straight above or below: no way to face
  // The turn about the vertical axis that points +z (forward) along the flat direction.
  float yaw = std::atan2(to.x, to.z);
  if (_shouldFlip) yaw += glm::pi<float>();
  _selfTransform->SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace game
