#pragma once
// Walked distance on a sphere of the Earth's mean radius, in double so that fixes a few metres
// apart still measure.
#include <vector>

namespace game {

struct GeoPoint {
  double latitude = 0.0;   // degrees
  double longitude = 0.0;  // degrees
};

inline constexpr double EARTH_RADIUS_KM = 6371.0;

// Great-circle (haversine) distance in metres.
double HaversineDistance(const GeoPoint& from, const GeoPoint& to);
// The sum over consecutive points.
double PathLength(const std::vector<GeoPoint>& points);

}  // namespace game
