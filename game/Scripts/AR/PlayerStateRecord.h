#pragma once
// The player's side of a fight as the fight-state tracker keeps it: health after the last change,
// the potions and throwables used, and the guns and shields used. Part of the fight's end report.
#include <vector>

#include "Scripts/Core/Data/Fight/ItemInstanceRecord.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct PlayerStateRecord {
  float CurrentPlayerHealthRecord = 0.0f;
  std::vector<ItemInfo> UsedResources;
  std::vector<ItemInstanceRecord> UsedItemInstance;
};

void Members(auto& visit, RecordOf<PlayerStateRecord> auto& r) {
  visit("CurrentPlayerHealthRecord", r.CurrentPlayerHealthRecord);
  visit("UsedResources", r.UsedResources);
  visit("UsedItemInstance", r.UsedItemInstance);
}
ORBITSNARE_JSON_RECORD(PlayerStateRecord)

}  // namespace game
