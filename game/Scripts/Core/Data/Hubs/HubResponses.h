#pragma once
// The answers of the hub functions. Each carries the levelling part (stats, levels reached,
// rewards, instances, sizes and tasks) and a save time besides its own members; all are optional.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Hubs/HubData.h"
#include "Scripts/Core/Data/Hubs/InvadedHubData.h"
#include "Scripts/Core/Data/Hubs/MapHubUpdateResult.h"
#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "engine/Time.h"
#include "protocol/MapUpdateAnswer.h"

namespace game {

// "OnHubVisited".
struct OnHubVisitedResponse : ServerResultData::LevellingPart {
  std::optional<std::vector<std::string>> VisitedHubs;
  std::optional<HubData> HubInfo;
  std::optional<InventoryItemReward> LevellingItems;
  std::optional<engine::UtcTime> SaveTime;
};

// "OnHubAlienOffload".
struct OnHubAlienOffloadResponse : ServerResultData::LevellingPart {
  std::optional<HubData> UpdatedHub;
  std::optional<std::vector<AlienInstance>> CaughtAliens;  // the player's aliens after the offload
  int XpGained = 0;
  std::optional<engine::UtcTime> SaveTime;
};

// "GetRewardForInvasion".
struct InvasionRewardResponse : ServerResultData::LevellingPart {
  std::optional<std::vector<InvadedHubData>> SucessfulInvasions;
  std::optional<engine::UtcTime> SaveTime;
};

// "OnMapUpdate": the contract's record, which the service writes.
using protocol::OnMapUpdateResponse;

static_assert(ServerResultData::IServerResultHubVisit<OnHubVisitedResponse> &&
              ServerResultData::IServerResultLevelling<OnHubVisitedResponse> &&
              ServerResultData::IServerResultSaveTime<OnHubVisitedResponse>);
static_assert(ServerResultData::IServerResultLevelling<OnHubAlienOffloadResponse> &&
              ServerResultData::IServerResultAlienDropOff<OnHubAlienOffloadResponse> &&
              ServerResultData::IServerResultSaveTime<OnHubAlienOffloadResponse>);
static_assert(ServerResultData::IServerResultLevelling<InvasionRewardResponse> &&
              ServerResultData::IServerResultSaveTime<InvasionRewardResponse>);
static_assert(ServerResultData::IServerResultLevelling<OnMapUpdateResponse> &&
              ServerResultData::IServerResultSaveTime<OnMapUpdateResponse>);

void Members(auto& visit, RecordOf<OnHubVisitedResponse> auto& r) {
  visit("VisitedHubs", r.VisitedHubs);
  visit("HubInfo", r.HubInfo);
  Members(visit, AsBase<ServerResultData::LevellingPart>(r));
  visit("LevellingItems", r.LevellingItems);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(OnHubVisitedResponse)

void Members(auto& visit, RecordOf<OnHubAlienOffloadResponse> auto& r) {
  Members(visit, AsBase<ServerResultData::LevellingPart>(r));
  visit("UpdatedHub", r.UpdatedHub);
  visit("CaughtAliens", r.CaughtAliens);
  visit("XpGained", r.XpGained);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(OnHubAlienOffloadResponse)

void Members(auto& visit, RecordOf<InvasionRewardResponse> auto& r) {
  visit("SucessfulInvasions", r.SucessfulInvasions);
  visit("SaveTime", r.SaveTime);
  Members(visit, AsBase<ServerResultData::LevellingPart>(r));
}
ORBITSNARE_JSON_RECORD(InvasionRewardResponse)

}  // namespace game
