#pragma once
// The answer of "UpdateFitnessData": the levelling part, then the backend's copy of the counts.
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Player/FitnessData.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "engine/Time.h"

namespace game {

struct UpdateFitnessDataResponse : ServerResultData::LevellingPart {
  std::optional<InventoryItemReward> LevellingItems;
  std::optional<game::FitnessData> FitnessData;  // replaces the player's record
  std::optional<engine::UtcTime> SaveTime;
};

static_assert(ServerResultData::IServerResultLevelling<UpdateFitnessDataResponse> &&
              ServerResultData::IServerResultSaveTime<UpdateFitnessDataResponse>);

void Members(auto& visit, RecordOf<UpdateFitnessDataResponse> auto& r) {
  Members(visit, AsBase<ServerResultData::LevellingPart>(r));
  visit("LevellingItems", r.LevellingItems);
  visit("FitnessData", r.FitnessData);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(UpdateFitnessDataResponse)

}  // namespace game
