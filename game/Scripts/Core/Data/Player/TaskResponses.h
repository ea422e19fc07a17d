#pragma once
// The typed answers of "CreateTask" and "ResolveTask".
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "engine/Time.h"

namespace game {

struct CreateTaskResponse {
  std::optional<ActiveTaskData> NewTask;      // the task just created
  std::optional<TaskPlayerData> ActiveTasks;  // the whole task list after the creation
};

struct ResolveTaskResponse : ServerResultData::LevellingPart {
  std::optional<InventoryItemReward> LevellingItems;
  std::optional<engine::UtcTime> SaveTime;
};

static_assert(ServerResultData::IServerResultLevelling<ResolveTaskResponse> &&
              ServerResultData::IServerResultSaveTime<ResolveTaskResponse>);

void Members(auto& visit, RecordOf<CreateTaskResponse> auto& r) {
  visit("NewTask", r.NewTask);
  visit("ActiveTasks", r.ActiveTasks);
}
ORBITSNARE_JSON_RECORD(CreateTaskResponse)

void Members(auto& visit, RecordOf<ResolveTaskResponse> auto& r) {
  Members(visit, AsBase<ServerResultData::LevellingPart>(r));
  visit("LevellingItems", r.LevellingItems);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(ResolveTaskResponse)

}  // namespace game
