// The equipment's records, made from their member lists, and what the game asks of them.
#include <algorithm>

#include "protocol/Equipment.h"
#include "protocol/JsonRecordCodec.h"

namespace protocol {

// A group with no list answers false, just as an empty list does. Ids are compared exactly, letter
// case included.
bool EquippedItemType::HasEquipped(std::string_view friendlyId) const {
  return EquippedItemData &&
         std::any_of(EquippedItemData->begin(), EquippedItemData->end(),
                     [&](const protocol::EquippedItemData& item) { return item.FriendlyId == friendlyId; });
}

namespace {
// The count must equal MaxAmount exactly: with MaxAmount 2, one item gives false and two give
// true. An absent group or absent list is not full.
bool IsFull(const std::optional<EquippedItemType>& group) {
  return group && group->EquippedItemData && static_cast<int>(group->EquippedItemData->size()) == group->MaxAmount;
}
}  // namespace

// Weapons and shields are measured against their own MaxAmount, while the items need two entries
// whatever theirs is.
bool EquippedItemTypes::IsEquippedForTutorial() const {
  return IsFull(EquippedWeapons) && IsFull(EquippedShields) && EquippedItems && EquippedItems->EquippedItemData &&
         EquippedItems->EquippedItemData->size() > 1;
}

ORBITSNARE_JSON_RECORD_CODEC(EquippedItemData)
ORBITSNARE_JSON_RECORD_CODEC(EquippedItemType)
ORBITSNARE_JSON_RECORD_CODEC(EquippedItemTypes)

}  // namespace protocol
