#include "Scripts/Misc/Vector3Extensions.h"

#include <cmath>

namespace game {

float Vector3Extensions::AirDistanceTo(const glm::vec3& from, const glm::vec3& to) {
  return std::hypot(from.x - to.x, from.z - to.z);
}

glm::vec3 Vector3Extensions::Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  const float la = glm::length(a);
  const float lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return glm::mix(a, b, t);
  const glm::vec3 ua = a / la;
  const glm::vec3 ub = b / lb;
  const float angle = std::acos(glm::clamp(glm::dot(ua, ub), -1.0f, 1.0f));
  const float s = std::sin(angle);
  if (s < 1e-5f) return glm::mix(a, b, t);  // the same or opposite directions
  const glm::vec3 direction = ua * (std::sin((1.0f - t) * angle) / s) + ub * (std::sin(t * angle) / s);
  return direction * glm::mix(la, lb, t);
}

}  // namespace game
