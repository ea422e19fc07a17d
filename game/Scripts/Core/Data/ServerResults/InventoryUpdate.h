#pragma once
// "OnInventoryUpdated": the request the inventory screens send when they close after a change, and
// its answer. Both carry the player's whole instances, sizes and equipment, so a request whose
// favourite list is empty still says everything.
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "Scripts/Core/Data/ServerResults/ServerResultEquippedItems.h"

namespace game::ServerResultData {

struct InventoryUpdateRequest {
  std::optional<game::PlayerInventoryInstances> PlayerInventoryInstances;
  std::optional<game::PlayerInventorySizes> PlayerInventorySizes;
  std::optional<game::EquippedItemTypes> EquippedItems;
  std::optional<std::vector<ItemInfo>> FavouriteItemsChanged;  // the items whose favourite mark changed
};

// Its save time is the inherited one.
struct InventoryUpdateResponse : ServerResultEquippedItems {
  std::optional<game::PlayerInventoryInstances> PlayerInventoryInstances;
  std::optional<game::PlayerInventorySizes> PlayerInventorySizes;
};

static_assert(IServerResultFavouriteItems<InventoryUpdateRequest>);
static_assert(IServerResultFavouriteItems<InventoryUpdateResponse> &&
              IServerResultEquippedItems<InventoryUpdateResponse> && IServerResultSaveTime<InventoryUpdateResponse>);

void Members(auto& visit, RecordOf<InventoryUpdateRequest> auto& r) {
  visit("PlayerInventoryInstances", r.PlayerInventoryInstances);
  visit("PlayerInventorySizes", r.PlayerInventorySizes);
  visit("EquippedItems", r.EquippedItems);
  visit("FavouriteItemsChanged", r.FavouriteItemsChanged);
}
ORBITSNARE_JSON_RECORD(InventoryUpdateRequest)

void Members(auto& visit, RecordOf<InventoryUpdateResponse> auto& r) {
  Members(visit, AsBase<ServerResultEquippedItems>(r));
  visit("PlayerInventoryInstances", r.PlayerInventoryInstances);
  visit("PlayerInventorySizes", r.PlayerInventorySizes);
}
ORBITSNARE_JSON_RECORD(InventoryUpdateResponse)

}  // namespace game::ServerResultData
