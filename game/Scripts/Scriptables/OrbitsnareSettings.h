#pragma once
// The game settings asset: the environment and the backend title of each environment.
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct OrbitsnareSettings {
  enum class Environment { Development = 0, Production = 1 };

  Environment CurrentEnvironment = Environment::Development;
  std::string DevelopmentID;
  std::string ProductionID;
};

}  // namespace game

template <>
struct protocol::EnumInfo<game::OrbitsnareSettings::Environment> {
  static constexpr std::string_view TypeName = "Environment";
  static constexpr std::array<std::string_view, 2> Names{"Development", "Production"};
};

namespace game {

void Members(auto& visit, RecordOf<OrbitsnareSettings> auto& r) {
  visit("CurrentEnvironment", r.CurrentEnvironment);
  visit("DevelopmentID", r.DevelopmentID);
  visit("ProductionID", r.ProductionID);
}
ORBITSNARE_JSON_RECORD(OrbitsnareSettings)

}  // namespace game
