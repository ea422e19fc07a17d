#include "maptiles/LocalPlane.h"

#include <cmath>
#include <numbers>

namespace maptiles {

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

glm::dvec3 Ecef(double latitude, double longitude, double radius) {
  const double lat = Radians(latitude), lon = Radians(longitude);
  return {radius * std::cos(lat) * std::cos(lon), radius * std::cos(lat) * std::sin(lon), radius * std::sin(lat)};
}

}  // namespace

LocalPlane::LocalPlane(Coordinates origin) : _origin(origin) {
  _originEcef = Ecef(origin.latitude, origin.longitude, kEarthRadiusMetres);
  const double lat = Radians(origin.latitude), lon = Radians(origin.longitude);
  const glm::dvec3 east{-std::sin(lon), std::cos(lon), 0.0};
  const glm::dvec3 north{-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)};
  const glm::dvec3 up{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
  // glm matrices are column-major: transpose of the column matrix gives the rows.
  _ecefToEnu = glm::transpose(glm::dmat3(east, up, north));
}

glm::dvec3 LocalPlane::ToWorld(const Coordinates& point, bool elevation) const {
  const glm::dvec3 d = Ecef(point.latitude, point.longitude, kEarthRadiusMetres) - _originEcef;
  glm::dvec3 world = _ecefToEnu * d;
  // The sphere falls away from the tangent plane (a few centimetres at a tile's edge): the map is
  // flat, so only the elevation data decides the height.
  world.y = elevation ? point.altitude - _origin.altitude : 0.0;
  return world;
}

Coordinates LocalPlane::ToCoordinates(const glm::dvec3& world) const {
  const glm::dvec3 onPlane{world.x, 0.0, world.z};
  const glm::dvec3 ecef = _originEcef + glm::transpose(_ecefToEnu) * onPlane;
  Coordinates out;
  out.latitude = Degrees(std::asin(ecef.z / glm::length(ecef)));
  out.longitude = Degrees(std::atan2(ecef.y, ecef.x));
  out.altitude = _origin.altitude + world.y;
  return out;
}

}  // namespace maptiles
