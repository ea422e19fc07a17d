#pragma once
// One level the player reached, with the health change and the items granted and shown for it.
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemInfo.h"

namespace game {

struct LevelUpData {
  int Level = 0;
  float PreviousHealth = 0;  // maximum health before the level-up
  float NewHealth = 0;       // maximum health after it
  std::optional<std::vector<ItemInfo>> ObtainedItems;
  std::optional<std::vector<ItemInfo>> ShownItems;
};

void Members(auto& visit, RecordOf<LevelUpData> auto& r) {
  visit("Level", r.Level);
  visit("PreviousHealth", r.PreviousHealth);
  visit("NewHealth", r.NewHealth);
  visit("ObtainedItems", r.ObtainedItems);
  visit("ShownItems", r.ShownItems);
}
ORBITSNARE_JSON_RECORD(LevelUpData)

}  // namespace game
