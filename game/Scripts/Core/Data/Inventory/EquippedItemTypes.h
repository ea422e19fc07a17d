#pragma once
// The player's equipment: four groups of slots, each with the items equipped in it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct EquippedItemData {
  std::string FriendlyId;
  int InstanceId = 0;  // 0 for a stack

  EquippedItemData() = default;
  EquippedItemData(std::string friendlyId, int instanceId) : FriendlyId(std::move(friendlyId)), InstanceId(instanceId) {}
};

struct EquippedItemType {
  int MaxAmount = 0;  // the number of slots of the group
  std::optional<std::vector<game::EquippedItemData>> EquippedItemData;

  EquippedItemType() = default;
  EquippedItemType(int maxAmount, std::optional<std::vector<game::EquippedItemData>> equippedItemData)
      : MaxAmount(maxAmount), EquippedItemData(std::move(equippedItemData)) {}

  // Whether the group holds that kind, with any instance number.
  bool HasEquipped(std::string_view friendlyId) const;
};

struct EquippedItemTypes {
  std::optional<EquippedItemType> EquippedWeapons;
  std::optional<EquippedItemType> EquippedItems;
  std::optional<EquippedItemType> EquippedShields;
  std::optional<EquippedItemType> EquippedOutfits;

  // The first-equip tutorial moves on only with full weapon and shield groups and more than one item.
  bool IsEquippedForTutorial() const;
};

void Members(auto& visit, RecordOf<EquippedItemData> auto& r) {
  visit("FriendlyId", r.FriendlyId);
  visit("InstanceId", r.InstanceId);
}
ORBITSNARE_JSON_RECORD(EquippedItemData)
void Members(auto& visit, RecordOf<EquippedItemType> auto& r) {
  visit("MaxAmount", r.MaxAmount);
  visit("EquippedItemData", r.EquippedItemData);
}
ORBITSNARE_JSON_RECORD(EquippedItemType)
void Members(auto& visit, RecordOf<EquippedItemTypes> auto& r) {
  visit("EquippedWeapons", r.EquippedWeapons);
  visit("EquippedItems", r.EquippedItems);
  visit("EquippedShields", r.EquippedShields);
  visit("EquippedOutfits", r.EquippedOutfits);
}
ORBITSNARE_JSON_RECORD(EquippedItemTypes)

}  // namespace game
