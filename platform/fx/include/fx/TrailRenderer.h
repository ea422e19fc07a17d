#pragma once
// A trail behind a moving object: while it emits, the object's position is added once a frame (in
// LateUpdate) and each point fades after `time` seconds. Each span it emits is kept by the run's
// Recorder with every point it emitted.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace fx {

class TrailRenderer : public engine::Component {
 public:
  double time = 0.5;  // seconds a point lasts

  bool emitting() const { return _emitting; }
  void SetEmitting(bool value);
  void Clear();  // drops the points shown now
  int clearCount() const { return _clears; }
  int positionCount() const { return static_cast<int>(_points.size()); }
  const std::vector<glm::vec3> positions() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Point {
    glm::vec3 position;
    double at;
  };
  void Begin();
  void End();
  std::vector<Point> _points;
  bool _emitting = true;
  int _clears = 0;
  std::optional<std::size_t> _record;
};

}  // namespace fx
