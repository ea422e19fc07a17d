#pragma once
// The player's equipment as both sides name it: four groups of slots, each with the items equipped
// in it. The game sends it with the fight scene's start and keeps it as the backend's read-only
// data; the service stores it and answers with it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/JsonRecord.h"

namespace protocol {

struct EquippedItemData {
  std::string FriendlyId;
  int InstanceId = 0;  // 0 for a stack

  EquippedItemData() = default;
  EquippedItemData(std::string friendlyId, int instanceId) : FriendlyId(std::move(friendlyId)), InstanceId(instanceId) {}
};

void Members(auto& visit, RecordOf<EquippedItemData> auto& r) {
  visit("FriendlyId", r.FriendlyId);
  visit("InstanceId", r.InstanceId);
}
ORBITSNARE_JSON_RECORD(EquippedItemData)

struct EquippedItemType {
  int MaxAmount = 0;  // the number of slots of the group
  std::optional<std::vector<protocol::EquippedItemData>> EquippedItemData;

  EquippedItemType() = default;
  EquippedItemType(int maxAmount, std::optional<std::vector<protocol::EquippedItemData>> equippedItemData)
      : MaxAmount(maxAmount), EquippedItemData(std::move(equippedItemData)) {}

  // Whether the group holds that kind, with any instance number.
  bool HasEquipped(std::string_view friendlyId) const;
};

void Members(auto& visit, RecordOf<EquippedItemType> auto& r) {
  visit("MaxAmount", r.MaxAmount);
  visit("EquippedItemData", r.EquippedItemData);
}
ORBITSNARE_JSON_RECORD(EquippedItemType)

struct EquippedItemTypes {
  std::optional<EquippedItemType> EquippedWeapons;
  std::optional<EquippedItemType> EquippedItems;
  std::optional<EquippedItemType> EquippedShields;
  std::optional<EquippedItemType> EquippedOutfits;

  // The first-equip tutorial moves on only with full weapon and shield groups and more than one item.
  bool IsEquippedForTutorial() const;
};

void Members(auto& visit, RecordOf<EquippedItemTypes> auto& r) {
  visit("EquippedWeapons", r.EquippedWeapons);
  visit("EquippedItems", r.EquippedItems);
  visit("EquippedShields", r.EquippedShields);
  visit("EquippedOutfits", r.EquippedOutfits);
}
ORBITSNARE_JSON_RECORD(EquippedItemTypes)

}  // namespace protocol
