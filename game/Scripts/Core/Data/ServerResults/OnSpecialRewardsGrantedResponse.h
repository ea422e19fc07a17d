#pragma once
// The answer of "GrantSpecialReward": the rewards and the player's instances and sizes after them.
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "engine/Time.h"

namespace game {

struct OnSpecialRewardsGrantedResponse {
  std::optional<std::vector<InventoryItemReward>> ItemRewards;
  std::optional<PlayerInventoryInstances> ItemInstances;
  std::optional<PlayerInventorySizes> InventorySizes;
  std::optional<engine::UtcTime> SaveTime;
};

static_assert(ServerResultData::IServerResultSaveTime<OnSpecialRewardsGrantedResponse>);

void Members(auto& visit, RecordOf<OnSpecialRewardsGrantedResponse> auto& r) {
  visit("ItemRewards", r.ItemRewards);
  visit("ItemInstances", r.ItemInstances);
  visit("InventorySizes", r.InventorySizes);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(OnSpecialRewardsGrantedResponse)

}  // namespace game
