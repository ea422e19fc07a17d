#pragma once
// The answers built on `ServerResultLevelling`, the record of the levelling part: the player's
// stats, the levels reached, the item rewards, the instances, the sizes and the tasks. A record
// with a save time of its own ("SaveTime") keeps its base's under "LevellingSaveTime".
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Hubs/HubData.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Player/FitnessData.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "engine/Time.h"

namespace game::ServerResultData {

// "ResolveTask", "LevellingTESTFUNCTION".
struct ServerResultLevelling : ServerResultData::LevellingPart {
  std::optional<engine::UtcTime> SaveTime;
};

struct ServerResultFitness : ServerResultLevelling {
  std::optional<game::FitnessData> FitnessData;
  std::optional<engine::UtcTime> SaveTime;  // its own; the levelling part's is the base's
};

struct ServerResultHubVisit : ServerResultLevelling {
  std::optional<std::vector<std::string>> VisitedHubs;
  std::optional<HubData> HubInfo;
};

struct ServerResultAREnd : ServerResultLevelling {
  std::optional<std::vector<AlienInstance>> CaughtAliens;
  std::optional<game::EquippedItemTypes> EquippedItemTypes;
  std::optional<std::vector<ItemInfo>> DeletedItems;
};

struct ServerResultAlienDropOff : ServerResultLevelling {
  std::optional<HubData> UpdatedHub;
  std::optional<std::vector<AlienInstance>> CaughtAliens;
  int XpGained = 0;
};

struct ServerResultSimpleLevelling : ServerResultLevelling {
  bool ResultOK = false;
};

static_assert(IServerResultLevelling<ServerResultLevelling> && IServerResultSaveTime<ServerResultLevelling>);
static_assert(IServerResultLevelling<ServerResultFitness> && IServerResultSaveTime<ServerResultFitness>);
static_assert(IServerResultHubVisit<ServerResultHubVisit> && IServerResultLevelling<ServerResultHubVisit>);
static_assert(IServerResultAlienDropOff<ServerResultAlienDropOff> && IServerResultLevelling<ServerResultAlienDropOff>);

void Members(auto& visit, RecordOf<ServerResultLevelling> auto& r) {
  Members(visit, AsBase<ServerResultData::LevellingPart>(r));
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(ServerResultLevelling)

void Members(auto& visit, RecordOf<ServerResultFitness> auto& r) {
  Members(visit, AsBase<ServerResultData::LevellingPart>(r));
  visit("LevellingSaveTime", AsBase<ServerResultLevelling>(r).SaveTime);
  visit("FitnessData", r.FitnessData);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(ServerResultFitness)

void Members(auto& visit, RecordOf<ServerResultHubVisit> auto& r) {
  Members(visit, AsBase<ServerResultLevelling>(r));
  visit("VisitedHubs", r.VisitedHubs);
  visit("HubInfo", r.HubInfo);
}
ORBITSNARE_JSON_RECORD(ServerResultHubVisit)

void Members(auto& visit, RecordOf<ServerResultAREnd> auto& r) {
  Members(visit, AsBase<ServerResultLevelling>(r));
  visit("CaughtAliens", r.CaughtAliens);
  visit("EquippedItemTypes", r.EquippedItemTypes);
  visit("DeletedItems", r.DeletedItems);
}
ORBITSNARE_JSON_RECORD(ServerResultAREnd)

void Members(auto& visit, RecordOf<ServerResultAlienDropOff> auto& r) {
  Members(visit, AsBase<ServerResultLevelling>(r));
  visit("UpdatedHub", r.UpdatedHub);
  visit("CaughtAliens", r.CaughtAliens);
  visit("XpGained", r.XpGained);
}
ORBITSNARE_JSON_RECORD(ServerResultAlienDropOff)

void Members(auto& visit, RecordOf<ServerResultSimpleLevelling> auto& r) {
  Members(visit, AsBase<ServerResultLevelling>(r));
  visit("ResultOK", r.ResultOK);
}
ORBITSNARE_JSON_RECORD(ServerResultSimpleLevelling)

}  // namespace game::ServerResultData
