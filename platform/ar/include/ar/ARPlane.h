#pragma once
// A plane the AR device has detected, on its own scene object: the object stands at the plane's
// centre with its up along the plane's normal, its x along the width and its z along the length.
// A thin box collider on the planes layer lets physics queries (bullets, grenades) end on it.
#include <glm/glm.hpp>

#include "ar/PlaneAlignment.h"
#include "engine/Component.h"

namespace ar {

class ARPlane : public engine::Component {
 public:
  TrackableId trackableId() const { return _id; }
  PlaneAlignment alignment() const { return _alignment; }
  glm::vec3 center() const;  // world
  glm::vec3 normal() const;  // world, unit
  glm::vec2 size() const { return _size; }           // full width and length, metres
  glm::vec2 extents() const { return _size * 0.5f; }  // half of them

 private:
  friend class ARPlaneManager;
  TrackableId _id = 0;
  PlaneAlignment _alignment = PlaneAlignment::None;
  glm::vec2 _size{0.0f};
};

}  // namespace ar
