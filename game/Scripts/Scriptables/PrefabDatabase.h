#pragma once
// The templates the fight's test bench offers (content/Settings/PrefabDatabase.json): aliens to
// spawn and weapons to equip, by template name (an alien's or a weapon's friendly ID), in the
// designer's order.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

inline constexpr const char* PREFAB_DATABASE = "Settings/PrefabDatabase";

struct PrefabDatabase {
  std::vector<std::string> AlienPrefabs;
  std::vector<std::string> WeaponPrefabs;
};

void Members(auto& visit, RecordOf<PrefabDatabase> auto& r) {
  visit("AlienPrefabs", r.AlienPrefabs);
  visit("WeaponPrefabs", r.WeaponPrefabs);
}
ORBITSNARE_JSON_RECORD(PrefabDatabase)

}  // namespace game
