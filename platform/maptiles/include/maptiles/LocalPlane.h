#pragma once
// World coordinates of the map: metres on the plane tangent to the Earth (a sphere) at the origin,
// x east, z north, y up, in double precision. The origin is fixed once, at the first fix.
#include <glm/glm.hpp>

#include "maptiles/Coordinates.h"

namespace maptiles {

class LocalPlane {
 public:
  static constexpr double kEarthRadiusMetres = 6371000.0;

  explicit LocalPlane(Coordinates origin);

  const Coordinates& origin() const { return _origin; }
  // With elevation, y is the height above the origin; without, every point lies at y = 0.
  glm::dvec3 ToWorld(const Coordinates& point, bool elevation) const;
  Coordinates ToCoordinates(const glm::dvec3& world) const;

 private:
  Coordinates _origin;
  glm::dvec3 _originEcef;
  glm::dmat3 _ecefToEnu;  // rows: east, up, north
};

}  // namespace maptiles
