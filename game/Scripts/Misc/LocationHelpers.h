#pragma once
// Distances on the globe and the push topics of the area around a position.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "protocol/Geohash.h"

namespace game {

struct LocationHelpers {
  static constexpr double kEarthRadiusMetres = protocol::kEarthRadiusMetres;

  // Great-circle distance in metres between points given in degrees as (x = longitude,
  // y = latitude), as the contract measures it (protocol::GreatCircleMetres).
  static double HaversineEarthDistanceCalculation(const glm::dvec2& point1, const glm::dvec2& point2);

  // "lat" for the latitude rounded to 0.1 degree and the next row north, "long" for the longitude
  // rounded the same way and its neighbours west and east. Empty, logged, for a position off the
  // globe.
  static std::vector<std::string> CreateTopicsBasedOnLocation(double latitude, double longitude);
};

}  // namespace game
