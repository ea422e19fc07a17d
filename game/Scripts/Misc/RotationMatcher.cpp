#include "Scripts/Misc/RotationMatcher.h"

#include <cmath>

namespace game {

namespace {

// Euler angles in [0, 360).
glm::vec3 Wrapped(const glm::vec3& degrees) {
  glm::vec3 out;
  for (int i = 0; i < 3; ++i) {
    out[i] = std::fmod(degrees[i], 360.0f);
    if (out[i] < 0.0f) out[i] += 360.0f;
  }
  return out;
}

}  // namespace

void RotationMatcher::Awake() { _selfTransform = &transform(); }

void RotationMatcher::Update() {
  if (!_objectToMatch) return;
  const glm::vec3 target = Wrapped(_objectToMatch->transform().eulerAngles());
  const glm::vec3 own = Wrapped(_selfTransform->eulerAngles());
  _selfTransform->SetEulerAngles({_matchX ? target.x : own.x, _matchY ? target.y : own.y, _matchZ ? target.z : own.z});
}

}  // namespace game
