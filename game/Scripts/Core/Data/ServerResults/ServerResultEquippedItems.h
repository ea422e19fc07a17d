#pragma once
// The answers built on `ServerResultEquippedItems`, which carry the player's equipment and its
// save time. A record with a save time of its own ("SaveTime") keeps its base's under
// "EquippingSaveTime".
#include <optional>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "Scripts/Core/Data/ServerResults/ServerResultBase.h"
#include "engine/Time.h"

namespace game::ServerResultData {

struct ServerResultEquippedItems : ServerResultBase {
  std::optional<game::EquippedItemTypes> EquippedItems;
  std::optional<engine::UtcTime> SaveTime;
};

// "OnHealthRefilled". Its save time is the inherited one.
struct ServerResultHealthUpdateResponse : ServerResultEquippedItems {
  std::optional<game::PlayerStats> PlayerStats;
  std::optional<game::PlayerInventorySizes> PlayerInventorySizes;
  std::optional<game::PlayerInventoryInstances> PlayerInventoryInstances;
};

struct ServerResultARStart : ServerResultEquippedItems {
  std::optional<AlienInstance> NextAlienToFightWith;
  std::optional<game::PlayerInventoryInstances> PlayerInventoryInstances;
  std::optional<engine::UtcTime> SaveTime;  // its own; the equipment's is the base's
};

struct ServerResultDeletedItems : ServerResultEquippedItems {
  std::optional<PlayerInventoryInstances> InventoryInstances;
  std::optional<PlayerInventorySizes> InventorySizes;
  std::optional<engine::UtcTime> SaveTime;  // its own; the equipment's is the base's
};

static_assert(IServerResultEquippedItems<ServerResultEquippedItems> &&
              IServerResultSaveTime<ServerResultEquippedItems>);
static_assert(IServerResultEquippedItems<ServerResultHealthUpdateResponse> &&
              IServerResultSaveTime<ServerResultHealthUpdateResponse>);
static_assert(IServerResultEquippedItems<ServerResultARStart> && IServerResultSaveTime<ServerResultARStart>);
static_assert(IServerResultEquippedItems<ServerResultDeletedItems> && IServerResultSaveTime<ServerResultDeletedItems>);

// The errors, the equipment and the base's save time, under the name a record gives it.
void EquippedItemsMembers(auto& visit, auto& r, std::string_view saveTimeName) {
  Members(visit, AsBase<ServerResultBase>(r));
  visit("EquippedItems", r.EquippedItems);
  visit(saveTimeName, AsBase<ServerResultEquippedItems>(r).SaveTime);
}

void Members(auto& visit, RecordOf<ServerResultEquippedItems> auto& r) { EquippedItemsMembers(visit, r, "SaveTime"); }
ORBITSNARE_JSON_RECORD(ServerResultEquippedItems)

void Members(auto& visit, RecordOf<ServerResultHealthUpdateResponse> auto& r) {
  EquippedItemsMembers(visit, r, "SaveTime");
  visit("PlayerStats", r.PlayerStats);
  visit("PlayerInventorySizes", r.PlayerInventorySizes);
  visit("PlayerInventoryInstances", r.PlayerInventoryInstances);
}
ORBITSNARE_JSON_RECORD(ServerResultHealthUpdateResponse)

void Members(auto& visit, RecordOf<ServerResultARStart> auto& r) {
  EquippedItemsMembers(visit, r, "EquippingSaveTime");
  visit("NextAlienToFightWith", r.NextAlienToFightWith);
  visit("PlayerInventoryInstances", r.PlayerInventoryInstances);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(ServerResultARStart)

void Members(auto& visit, RecordOf<ServerResultDeletedItems> auto& r) {
  EquippedItemsMembers(visit, r, "EquippingSaveTime");
  visit("InventoryInstances", r.InventoryInstances);
  visit("InventorySizes", r.InventorySizes);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(ServerResultDeletedItems)

}  // namespace game::ServerResultData
