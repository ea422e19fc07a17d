#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "physics/Collider.h"

namespace physics {

struct RaycastHit {
  engine::Ref<Collider> collider;
  engine::Ref<engine::GameObject> gameObject;
  std::string tag;  // the hit object's tag at the time of the query
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

}  // namespace physics
