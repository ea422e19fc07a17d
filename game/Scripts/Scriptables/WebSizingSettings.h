#pragma once
// How the catching web fits each kind of alien.
#include <glm/vec3.hpp>
#include <map>
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct WebSizingSettings {
  std::map<std::string, glm::vec3> WebAlienSizes;       // alien friendly ID -> web scale (1 when absent)
  std::map<std::string, float> WebAlienBreakTiming;     // alien friendly ID -> break timing (1 when absent)
};

void Members(auto& visit, RecordOf<WebSizingSettings> auto& r) {
  visit("WebAlienSizes", r.WebAlienSizes);
  visit("WebAlienBreakTiming", r.WebAlienBreakTiming);
}
ORBITSNARE_JSON_RECORD(WebSizingSettings)

}  // namespace game
