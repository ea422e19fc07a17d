#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include <utility>

namespace game {

PlayerInventorySizes::PlayerInventorySizes(std::optional<std::vector<InventoryTypeConstraint>> inventoryTypeSizes,
                                           std::optional<std::vector<StackableItemSpaceSize>> stackablesSpaces)
    : StackablesSpaces(std::move(stackablesSpaces)) {
  InventoryTypeSizes = std::move(inventoryTypeSizes);
}

StackableItemSpaceSize* PlayerInventorySizes::GetStackableItemSpaceSize(std::string_view friendlyId) {
  return const_cast<StackableItemSpaceSize*>(std::as_const(*this).GetStackableItemSpaceSize(friendlyId));
}

const StackableItemSpaceSize* PlayerInventorySizes::GetStackableItemSpaceSize(std::string_view friendlyId) const {
  if (!StackablesSpaces) return nullptr;
  for (const auto& space : *StackablesSpaces)
    if (space.FriendlyId == friendlyId) return &space;
  return nullptr;
}

void PlayerInventorySizes::UpdateStackableItemSpaceSize(const StackableItemSpaceSize& updated) {
  if (auto* existing = GetStackableItemSpaceSize(updated.FriendlyId)) *existing = updated;
}

ORBITSNARE_JSON_RECORD_CODEC(PlayerInventorySizes)

}  // namespace game
