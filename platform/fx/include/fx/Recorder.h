#pragma once
// What the run's effects showed, for tests and later pictures: every play of a particle system,
// every span a line renderer was shown and every span a trail emitted, with the object, the place,
// the points and the times (scaled seconds) it began and ended.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace fx {

enum class EffectKind { Particles, Line, Trail };

struct EffectRecord {
  EffectKind kind = EffectKind::Particles;
  std::string object;  // the scene object's path
  glm::vec3 position{0.0f};       // where it was when it began
  std::vector<glm::vec3> points;  // a line's last positions; a trail's emitted points
  double start = 0.0;
  std::optional<double> end;  // empty while it still shows
  // Seconds it showed, up to now while it still shows.
  double Duration(double now) const { return (end ? *end : now) - start; }
};

class Recorder {
 public:
  static Recorder& Current();  // of the current engine run

  const std::vector<EffectRecord>& records() const { return _records; }
  std::vector<EffectRecord> Of(EffectKind kind, const std::string& object = {}) const;

  // For the effect components: opens a record and returns its index; closes it at a time.
  std::size_t Open(EffectKind kind, std::string object, const glm::vec3& position, double start);
  void Close(std::size_t index, double end);
  EffectRecord& At(std::size_t index) { return _records[index]; }

 private:
  std::vector<EffectRecord> _records;
};

}  // namespace fx
