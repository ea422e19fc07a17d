#include "Scripts/Fitness/FitnessDistance.h"

#include <cmath>
#include <numbers>

namespace game {

double HaversineDistance(const GeoPoint& from, const GeoPoint& to) {
  constexpr double kRadians = std::numbers::pi / 180.0;
  const double phi1 = from.latitude * kRadians;
  const double phi2 = to.latitude * kRadians;
  const double sinHalfDPhi = std::sin((phi2 - phi1) / 2.0);
  const double sinHalfDLambda = std::sin((to.longitude - from.longitude) * kRadians / 2.0);
  const double a = sinHalfDPhi * sinHalfDPhi + std::cos(phi1) * std::cos(phi2) * sinHalfDLambda * sinHalfDLambda;
  return 2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a)) * EARTH_RADIUS_KM * 1000.0;
}

double PathLength(const std::vector<GeoPoint>& points) {
  double length = 0.0;
  for (std::size_t i = 1; i < points.size(); ++i) length += HaversineDistance(points[i - 1], points[i]);
  return length;
}

}  // namespace game
