#pragma once
// A building of a tile: its outline on the map's plane (x east, z north, metres) and the material
// values its look is drawn with (the map's shading sets them by name).
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace maptiles {

class Building : public engine::Component {
 public:
  // The outline's corners as (x, z), counter-clockwise or not; the ring closes by itself.
  void SetOutline(std::vector<glm::dvec2> corners);
  const std::vector<glm::dvec2>& outline() const { return _outline; }
  double Area() const;  // square metres
  bool Contains(const glm::dvec3& world) const;
  double DistanceTo(const glm::dvec3& world) const;  // 0 inside

  void SetFloat(const std::string& property, float value) { _floats[property] = value; }
  void SetColor(const std::string& property, const glm::vec4& value) { _colors[property] = value; }
  float GetFloat(const std::string& property, float fallback = 0.0f) const;
  glm::vec4 GetColor(const std::string& property, const glm::vec4& fallback = glm::vec4(1.0f)) const;

 private:
  std::vector<glm::dvec2> _outline;
  std::map<std::string, float> _floats;
  std::map<std::string, glm::vec4> _colors;
};

}  // namespace maptiles
