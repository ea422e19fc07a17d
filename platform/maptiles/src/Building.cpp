#include "maptiles/Building.h"

#include <boost/geometry.hpp>
#include <cmath>

namespace maptiles {

namespace {

namespace bg = boost::geometry;
using PlanePoint = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<PlanePoint, false, false>;

Polygon ToPolygon(const std::vector<glm::dvec2>& corners) {
  Polygon polygon;
  for (const auto& c : corners) bg::append(polygon.outer(), PlanePoint(c.x, c.y));
  bg::correct(polygon);
  return polygon;
}

}  // namespace

void Building::SetOutline(std::vector<glm::dvec2> corners) { _outline = std::move(corners); }

double Building::Area() const { return std::abs(bg::area(ToPolygon(_outline))); }

bool Building::Contains(const glm::dvec3& world) const {
  return bg::within(PlanePoint(world.x, world.z), ToPolygon(_outline));
}

double Building::DistanceTo(const glm::dvec3& world) const {
  return bg::distance(PlanePoint(world.x, world.z), ToPolygon(_outline));
}

float Building::GetFloat(const std::string& property, float fallback) const {
  const auto it = _floats.find(property);
  return it == _floats.end() ? fallback : it->second;
}

glm::vec4 Building::GetColor(const std::string& property, const glm::vec4& fallback) const {
  const auto it = _colors.find(property);
  return it == _colors.end() ? fallback : it->second;
}

}  // namespace maptiles
