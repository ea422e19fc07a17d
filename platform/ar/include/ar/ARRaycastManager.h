#pragma once
// Ray casts against the planes detected so far. A hit inside a plane's rectangle counts for
// PlaneWithinPolygon and PlaneWithinBounds (a simulated plane's polygon is its rectangle); any hit
// on the plane's infinite extension counts for PlaneWithinInfinity. Hits come nearest first (equal
// distances by plane ID), each with its distance along the ray, the plane's ID and a pose at the
// hit point turned as the plane.
#include <vector>

#include <glm/glm.hpp>

#include "ar/PlaneAlignment.h"
#include "ar/Pose.h"
#include "engine/Component.h"
#include "engine/Ray.h"

namespace ar {

enum class TrackableType : unsigned {
  None = 0,
  PlaneWithinPolygon = 1,
  PlaneWithinBounds = 2,
  PlaneWithinInfinity = 4,
  Planes = 7,
};

constexpr TrackableType operator|(TrackableType a, TrackableType b) {
  return static_cast<TrackableType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(TrackableType mask, TrackableType bit) {
  return (static_cast<unsigned>(mask) & static_cast<unsigned>(bit)) != 0;
}

struct ARRaycastHit {
  float distance = 0.0f;
  TrackableId trackableId = 0;
  Pose pose;
  TrackableType hitType = TrackableType::None;
};

class ARRaycastManager : public engine::Component {
 public:
  // From the main camera through the screen point (in screen points); no main camera, no hits.
  bool Raycast(const glm::vec2& screenPoint, std::vector<ARRaycastHit>& hits,
               TrackableType mask = TrackableType::PlaneWithinPolygon) const;
  // Fills hits (cleared first) and returns whether there is any.
  bool Raycast(const engine::Ray& ray, std::vector<ARRaycastHit>& hits,
               TrackableType mask = TrackableType::PlaneWithinPolygon) const;
};

}  // namespace ar
