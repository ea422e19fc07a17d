#pragma once
// Distances on the ground plane, and the spherical blend of two points seen from the origin.
#include <glm/glm.hpp>

namespace game {

struct Vector3Extensions {
  // The distance in x and z only; height is ignored.
  static float AirDistanceTo(const glm::vec3& from, const glm::vec3& to);
  // Turns from a toward b by share t (0..1) of the angle between them, blending their lengths;
  // a straight blend when either is too short to have a direction.
  static glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
};

}  // namespace game
