#pragma once
// Queries against the physics world and its settings. Queries see every enabled collider on an
// active object where its transform is now, also between fixed steps. Results come in a fixed
// order: casts by distance, overlaps by the colliders' creation.
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Ray.h"
#include "engine/Ref.h"
#include "physics/Collider.h"
#include "physics/LayerMask.h"
#include "physics/RaycastHit.h"

namespace physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

class Physics {
 public:
  // The nearest hit; a collider that holds the ray's origin is not hit.
  static std::optional<RaycastHit> Raycast(const engine::Ray& ray, float maxDistance = kInfinity,
                                           LayerMask mask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<RaycastHit> RaycastAll(const engine::Ray& ray, float maxDistance = kInfinity,
                                            LayerMask mask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<engine::Ref<Collider>> OverlapSphere(const glm::vec3& center, float radius,
                                                          LayerMask mask = kAllLayers,
                                                          QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<engine::Ref<Collider>> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                       const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                                       LayerMask mask = kAllLayers,
                                                       QueryTriggers triggers = QueryTriggers::Collide);
  // Sweeps a box along direction; colliders it already overlaps at the start are not hit.
  static std::optional<RaycastHit> BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::vec3& direction,
                                           const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                           float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& g);
};

}  // namespace physics
