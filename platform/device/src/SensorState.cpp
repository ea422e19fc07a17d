#include "SensorState.h"

#include <cmath>

#include <boost/geometry.hpp>
#include <boost/geometry/formulas/andoyer_inverse.hpp>

namespace device::detail {

namespace bg = boost::geometry;

namespace {

using GeoPoint = bg::model::point<double, 2, bg::cs::geographic<bg::degree>>;

GeoPoint At(const LocationFix& f) { return GeoPoint(f.longitude, f.latitude); }

// The initial bearing from a to b on the WGS84 ellipsoid, degrees clockwise from north.
double Bearing(const LocationFix& a, const LocationFix& b) {
  using Inverse = bg::formula::andoyer_inverse<double, false, true>;
  const double r = M_PI / 180.0;
  const auto result = Inverse::apply(a.longitude * r, a.latitude * r, b.longitude * r, b.latitude * r,
                                     bg::srs::spheroid<double>());
  return result.azimuth / r;
}

}  // namespace

double WrapDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  return d >= 360.0 ? 0.0 : d;
}

void SensorState::Reset(const SensorsProfile& profile) {
  gyroSupported = profile.gyroscope;
  compassEnabled = false;
  gyroEnabled = false;
  heading = WrapDegrees(profile.heading);
  attitude = glm::quat(1, 0, 0, 0);
  rotationRate = glm::vec3(0.0f);
  acceleration = glm::vec3(profile.accelerationX, profile.accelerationY, profile.accelerationZ);
  stream.clear();
  _lastPlace.reset();
}

void SensorState::Advance(const std::optional<LocationFix>& fix) {
  if (!stream.empty()) {
    const SensorSample s = stream.front();
    stream.pop_front();
    if (s.heading) heading = WrapDegrees(*s.heading);
    if (s.attitude) attitude = glm::normalize(*s.attitude);
    if (s.rotationRate) rotationRate = *s.rotationRate;
    if (s.acceleration) acceleration = *s.acceleration;
  }
  if (!fix) {
    _lastPlace.reset();  // a walk that starts again turns the heading from its own first step
    return;
  }
  if (!_lastPlace) {
    _lastPlace = fix;
    return;
  }
  if (bg::distance(At(*_lastPlace), At(*fix)) < kTurningDistance) return;
  heading = WrapDegrees(Bearing(*_lastPlace, *fix));
  _lastPlace = fix;
}

}  // namespace device::detail
