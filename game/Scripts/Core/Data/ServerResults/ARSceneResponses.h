#pragma once
// The answers of "OnARSceneStart" (the alien chosen for the fight that starts: the contract's
// record, which the service writes) and "OnARSceneEnd" (the levelling part and the player's aliens,
// equipment and hubs after the fight).
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Aliens/EncounteredAlien.h"
#include "Scripts/Core/Data/Hubs/InvadedHubData.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "engine/Time.h"
#include "protocol/FightStart.h"

namespace game {

using protocol::OnARSceneStartResponse;

struct OnARSceneEndResponse : ServerResultData::LevellingPart {
  std::optional<InventoryItemReward> LevellingItems;  // carried, not applied
  std::optional<std::vector<AlienInstance>> CaughtAliens;  // the player's aliens after the fight
  std::optional<game::EquippedItemTypes> EquippedItemTypes;
  std::optional<std::vector<ItemInfo>> DeletedItems;  // items destroyed in the fight
  std::optional<std::vector<EncounteredAlien>> EncounteredAliens;
  std::optional<std::vector<InvadedHubData>> InvadedHubs;
  std::optional<engine::UtcTime> SaveTime;
};

static_assert(ServerResultData::IServerResultEquippedItems<OnARSceneStartResponse> &&
              ServerResultData::IServerResultSaveTime<OnARSceneStartResponse>);
static_assert(ServerResultData::IServerResultLevelling<OnARSceneEndResponse> &&
              ServerResultData::IServerResultSaveTime<OnARSceneEndResponse>);

void Members(auto& visit, RecordOf<OnARSceneEndResponse> auto& r) {
  Members(visit, AsBase<ServerResultData::LevellingPart>(r));
  visit("LevellingItems", r.LevellingItems);
  visit("CaughtAliens", r.CaughtAliens);
  visit("EquippedItemTypes", r.EquippedItemTypes);
  visit("DeletedItems", r.DeletedItems);
  visit("EncounteredAliens", r.EncounteredAliens);
  visit("InvadedHubs", r.InvadedHubs);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(OnARSceneEndResponse)

}  // namespace game
