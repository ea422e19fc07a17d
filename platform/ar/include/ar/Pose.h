#pragma once
// A position and a rotation in the world.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ar {

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ar
