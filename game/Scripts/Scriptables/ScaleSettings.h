#pragma once
// The alien's local scale with and without augmented reality.
#include <glm/vec3.hpp>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct ScaleSettings {
  glm::vec3 ARScale{1.0f};
  glm::vec3 NonARScale{1.0f};
};

void Members(auto& visit, RecordOf<ScaleSettings> auto& r) {
  visit("ARScale", r.ARScale);
  visit("NonARScale", r.NonARScale);
}
ORBITSNARE_JSON_RECORD(ScaleSettings)

}  // namespace game
