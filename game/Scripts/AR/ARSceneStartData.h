#pragma once
// The report of a fight scene's start ("OnARSceneStart"): the invasion the fight belongs to, if
// any, and what the player has equipped.
#include <optional>
#include <utility>

#include "Scripts/Core/Data/Hubs/InvasionInfo.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct ARSceneStartData {
  std::optional<game::InvasionInfo> InvasionInfo;
  EquippedItemTypes EquippedItems;

  ARSceneStartData() = default;
  ARSceneStartData(std::optional<game::InvasionInfo> invasionInfo, EquippedItemTypes equippedItems)
      : InvasionInfo(std::move(invasionInfo)), EquippedItems(std::move(equippedItems)) {}
};

void Members(auto& visit, RecordOf<ARSceneStartData> auto& r) {
  visit("InvasionInfo", r.InvasionInfo);
  visit("EquippedItems", r.EquippedItems);
}
ORBITSNARE_JSON_RECORD(ARSceneStartData)

}  // namespace game
