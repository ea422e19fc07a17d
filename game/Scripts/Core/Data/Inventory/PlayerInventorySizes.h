#pragma once
// The player's own inventory limits per item kind, and the state of each stackable kind.
#include <optional>
#include <string_view>
#include <vector>

#include "Scripts/Core/Data/Inventory/StackableItemSpaceSize.h"
#include "Scripts/Core/Data/TitleData/DefaultInventorySizes.h"

namespace game {

struct PlayerInventorySizes : DefaultInventorySizes {
  std::optional<std::vector<StackableItemSpaceSize>> StackablesSpaces;

  PlayerInventorySizes() = default;
  PlayerInventorySizes(std::optional<std::vector<InventoryTypeConstraint>> inventoryTypeSizes,
                       std::optional<std::vector<StackableItemSpaceSize>> stackablesSpaces);

  // The first entry of that kind, or none.
  StackableItemSpaceSize* GetStackableItemSpaceSize(std::string_view friendlyId);
  const StackableItemSpaceSize* GetStackableItemSpaceSize(std::string_view friendlyId) const;
  // Replaces the first entry of the same kind in place; adds nothing when there is none.
  void UpdateStackableItemSpaceSize(const StackableItemSpaceSize& updated);
};

void Members(auto& visit, RecordOf<PlayerInventorySizes> auto& r) {
  visit("InventoryTypeSizes", r.InventoryTypeSizes);
  visit("StackablesSpaces", r.StackablesSpaces);
}
ORBITSNARE_JSON_RECORD(PlayerInventorySizes)

}  // namespace game
