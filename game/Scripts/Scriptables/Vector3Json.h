#pragma once
// Designer vectors travel as {"x":..,"y":..,"z":..}. The member list, reader and writer sit in the
// vector's own namespace, where the codec finds them by argument-dependent lookup.
#include <glm/vec3.hpp>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace glm {

void Members(auto& visit, game::RecordOf<vec3> auto& r) {
  visit("x", r.x);
  visit("y", r.y);
  visit("z", r.z);
}
ORBITSNARE_JSON_RECORD(vec3)

}  // namespace glm
