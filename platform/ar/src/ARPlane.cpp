#include "ar/ARPlane.h"

#include "engine/Transform.h"

namespace ar {

glm::vec3 ARPlane::center() const { return transform().position(); }
glm::vec3 ARPlane::normal() const { return glm::normalize(transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f)); }

}  // namespace ar
