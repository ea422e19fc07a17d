#pragma once
// A line through points, shown while its component is enabled on an active object. Each span it is
// shown is kept by the run's Recorder with the last points it had.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace fx {

class LineRenderer : public engine::Component {
 public:
  void SetPositions(std::vector<glm::vec3> points);
  void SetPositionCount(int count);       // new points are at the origin
  void SetPosition(int index, const glm::vec3& point);  // an index outside the points is ignored
  int positionCount() const { return static_cast<int>(_points.size()); }
  glm::vec3 GetPosition(int index) const;
  const std::vector<glm::vec3>& positions() const { return _points; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Keep();
  std::vector<glm::vec3> _points;
  std::optional<std::size_t> _record;
};

}  // namespace fx
