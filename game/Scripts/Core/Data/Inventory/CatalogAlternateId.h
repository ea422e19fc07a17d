#pragma once
// A backend alternate ID of a catalog item: a type text and a value ("FriendlyId", "weapon_heatgun").
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct CatalogAlternateId {
  std::string Type;
  std::string Value;
};

void Members(auto& visit, RecordOf<CatalogAlternateId> auto& r) {
  visit("Type", r.Type);
  visit("Value", r.Value);
}
ORBITSNARE_JSON_RECORD(CatalogAlternateId)

}  // namespace game
