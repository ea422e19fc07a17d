#include "engine/Camera.h"

#include <cmath>

#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {

namespace {

float TanHalfFov(float degrees) { return std::tan(glm::radians(degrees) * 0.5f); }

}  // namespace

Ref<Camera> Camera::main() {
  auto go = MainCamera();
  return go ? go->GetComponent<Camera>() : Ref<Camera>{};
}

float Camera::aspect() const { return Screen::width() / Screen::height(); }

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
  const Transform& t = transform();
  // The point on a view plane one unit ahead, from -1 to 1 across the screen.
  const float nx = screenPoint.x / Screen::width() * 2.0f - 1.0f;
  const float ny = screenPoint.y / Screen::height() * 2.0f - 1.0f;
  const float tanHalf = TanHalfFov(fieldOfView);
  const glm::vec3 direction =
      glm::normalize(t.forward() + t.right() * (nx * tanHalf * aspect()) + t.up() * (ny * tanHalf));
  const float alongForward = glm::dot(direction, t.forward());
  return Ray{t.position() + direction * (nearClipPlane / alongForward), direction};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const Transform& t = transform();
  const glm::vec3 d = world - t.position();
  const float z = glm::dot(d, t.forward());
  const float tanHalf = TanHalfFov(fieldOfView);
  if (std::abs(z) < 1e-6f) return {0.0f, 0.0f, z};
  const float nx = glm::dot(d, t.right()) / (z * tanHalf * aspect());
  const float ny = glm::dot(d, t.up()) / (z * tanHalf);
  return {(nx + 1.0f) * 0.5f * Screen::width(), (ny + 1.0f) * 0.5f * Screen::height(), z};
}

}  // namespace engine
