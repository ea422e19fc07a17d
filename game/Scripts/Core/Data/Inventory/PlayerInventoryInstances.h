#pragma once
// The player's owned instances of non-stackable items, grouped by item kind.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemInstanceProperty.h"

namespace game {

// The instances of one item kind.
struct InventoryItemProperties {
  std::string FriendlyId;
  std::optional<std::vector<std::shared_ptr<ItemInstanceProperty>>> Instances;
};

struct PlayerInventoryInstances {
  std::optional<std::vector<InventoryItemProperties>> Items;

  // The first record of the kind, or none.
  InventoryItemProperties* GetItemRecord(std::string_view friendlyId);
  const InventoryItemProperties* GetItemRecord(std::string_view friendlyId) const;
  // The instance number of the kind's first instance; 0, with an error log, when there is none.
  int GetFirstRecordID(const std::string& friendlyId) const;
};

void Members(auto& visit, RecordOf<InventoryItemProperties> auto& r) {
  visit("FriendlyId", r.FriendlyId);
  visit("Instances", r.Instances);
}
ORBITSNARE_JSON_RECORD(InventoryItemProperties)
void Members(auto& visit, RecordOf<PlayerInventoryInstances> auto& r) {
  visit("Items", r.Items);
}
ORBITSNARE_JSON_RECORD(PlayerInventoryInstances)

}  // namespace game
