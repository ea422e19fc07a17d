#pragma once
// The slot and space limits per item kind ("DefaultInventorySizes"); the player's own sizes
// extend this record.
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Player/SizeConstrainsInt.h"

namespace game {

struct InventoryTypeConstraint {
  InventoryItemType ItemType = InventoryItemType::None;
  std::optional<SizeConstrainsInt> Slots;   // the screens show the number owned against Slots.Max
  std::optional<SizeConstrainsInt> Spaces;  // carried, not read

  InventoryTypeConstraint() = default;
  InventoryTypeConstraint(InventoryItemType itemType, std::optional<SizeConstrainsInt> slots,
                          std::optional<SizeConstrainsInt> spaces)
      : ItemType(itemType), Slots(slots), Spaces(spaces) {}
};

struct DefaultInventorySizes {
  std::optional<std::vector<InventoryTypeConstraint>> InventoryTypeSizes;
};

void Members(auto& visit, RecordOf<InventoryTypeConstraint> auto& r) {
  visit("ItemType", r.ItemType);
  visit("Slots", r.Slots);
  visit("Spaces", r.Spaces);
}
ORBITSNARE_JSON_RECORD(InventoryTypeConstraint)
void Members(auto& visit, RecordOf<DefaultInventorySizes> auto& r) {
  visit("InventoryTypeSizes", r.InventoryTypeSizes);
}
ORBITSNARE_JSON_RECORD(DefaultInventorySizes)

}  // namespace game
