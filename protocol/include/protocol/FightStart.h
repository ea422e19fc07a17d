#pragma once
// The fight scene's start ("OnARSceneStart"): the game reports the invasion the fight belongs to,
// if any, and what the player has equipped; the service answers with the alien it chose for the
// fight, the equipment the fight may use and the instances as they stand. Both sides go through
// these lists.
#include <optional>
#include <utility>

#include "protocol/Aliens.h"
#include "protocol/DateTime.h"
#include "protocol/Equipment.h"
#include "protocol/Inventory.h"
#include "protocol/JsonRecord.h"

namespace protocol {

struct ARSceneStartData {
  std::optional<protocol::InvasionInfo> InvasionInfo;
  EquippedItemTypes EquippedItems;  // the game's copy, carried for its shape: the service's is the truth

  ARSceneStartData() = default;
  ARSceneStartData(std::optional<protocol::InvasionInfo> invasionInfo, EquippedItemTypes equippedItems)
      : InvasionInfo(std::move(invasionInfo)), EquippedItems(std::move(equippedItems)) {}
};

void Members(auto& visit, RecordOf<ARSceneStartData> auto& r) {
  visit("InvasionInfo", r.InvasionInfo);
  visit("EquippedItems", r.EquippedItems, kRequired);
}
ORBITSNARE_JSON_RECORD(ARSceneStartData)

struct OnARSceneStartResponse {
  std::optional<EquippedItemTypes> EquippedItems;  // the equipment when the fight was chosen; the game carries it
  std::optional<AlienInstance> NextAlienToFightWith;
  std::optional<protocol::PlayerInventoryInstances> PlayerInventoryInstances;  // chargeables brought up to now
  std::optional<UtcTime> SaveTime;
};

void Members(auto& visit, RecordOf<OnARSceneStartResponse> auto& r) {
  visit("EquippedItems", r.EquippedItems);
  visit("NextAlienToFightWith", r.NextAlienToFightWith);
  visit("PlayerInventoryInstances", r.PlayerInventoryInstances);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(OnARSceneStartResponse)

}  // namespace protocol
