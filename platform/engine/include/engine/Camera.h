#pragma once
// A perspective camera on its object's transform, looking along its forward (+z), filling the
// screen. The main camera is the one on the first active object tagged "MainCamera".
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/Ref.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  static Ref<Camera> main();

  float aspect() const;
  // From the near plane through the screen point (in screen points), as a unit direction.
  Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
  // x and y in screen points, z the distance in front of the camera (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
};

}  // namespace engine
