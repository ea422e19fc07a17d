#pragma once
// The answer of "RemoveItemFromInventory": the player's equipment, instances and sizes afterwards.
#include <optional>

#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "engine/Time.h"

namespace game {

struct RemoveItemFromInventoryResponse {
  std::optional<EquippedItemTypes> EquippedItems;
  std::optional<PlayerInventoryInstances> InventoryInstances;
  std::optional<PlayerInventorySizes> InventorySizes;
  std::optional<engine::UtcTime> SaveTime;
};

static_assert(ServerResultData::IServerResultEquippedItems<RemoveItemFromInventoryResponse> &&
              ServerResultData::IServerResultSaveTime<RemoveItemFromInventoryResponse>);

void Members(auto& visit, RecordOf<RemoveItemFromInventoryResponse> auto& r) {
  visit("EquippedItems", r.EquippedItems);
  visit("InventoryInstances", r.InventoryInstances);
  visit("InventorySizes", r.InventorySizes);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(RemoveItemFromInventoryResponse)

}  // namespace game
