#pragma once
// One item of the player's inventory as the backend lists it: the catalog ID and how many are owned.
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct InventoryItem {
  std::string Id;  // the catalog ID
  int Amount = 0;  // an item listed without an amount owns none
};

void Members(auto& visit, RecordOf<InventoryItem> auto& r) {
  visit("Id", r.Id);
  visit("Amount", r.Amount);
}
ORBITSNARE_JSON_RECORD(InventoryItem)

}  // namespace game
