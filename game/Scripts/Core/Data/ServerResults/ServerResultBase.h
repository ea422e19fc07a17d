#pragma once
// The answers built on `ServerResultBase`: every one may list errors that the cloud function
// reported inside an answer that did reach the game.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Hubs/MapHubUpdateResult.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/ServerResults/BackendErrorJson.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "engine/Time.h"

namespace game::ServerResultData {

struct ServerResultBase {
  std::optional<std::vector<BackendError>> Errors;
};

// The same shape as `OnAfterLoginResponse`, with the errors.
struct ServerResultAllAfterLogin : ServerResultBase {
  std::optional<std::map<std::string, std::string>> ReadOnlyData;  // key -> JSON text
  std::optional<std::string> UpdatedReleaseVersion;
};

// "CreateTask".
struct ServerResultTasks : ServerResultBase {
  std::optional<ActiveTaskData> NewTask;      // the task just created
  std::optional<TaskPlayerData> ActiveTasks;  // all of the player's tasks
  std::optional<engine::UtcTime> SaveTime;
};

struct ServerResultHubInvasion : ServerResultBase {
  std::string HubName;
  std::optional<std::vector<std::string>> Topics;  // the push topics the backend notified
};

struct ServerResultSimple : ServerResultBase {
  bool ResultOK = false;  // whether the cloud function succeeded
};

// "StartHubAttackTESTFUNCTION".
struct ServerResultMapUpdate : ServerResultBase {
  std::optional<std::vector<MapHubUpdateResult>> UpdatedHubs;
  std::optional<engine::UtcTime> NextUpdateCall;
};

static_assert(IServerResultSaveTime<ServerResultTasks>);

void Members(auto& visit, RecordOf<ServerResultBase> auto& r) { visit("Errors", r.Errors); }
ORBITSNARE_JSON_RECORD(ServerResultBase)

void Members(auto& visit, RecordOf<ServerResultAllAfterLogin> auto& r) {
  Members(visit, AsBase<ServerResultBase>(r));
  visit("ReadOnlyData", r.ReadOnlyData);
  visit("UpdatedReleaseVersion", r.UpdatedReleaseVersion);
}
ORBITSNARE_JSON_RECORD(ServerResultAllAfterLogin)

void Members(auto& visit, RecordOf<ServerResultTasks> auto& r) {
  Members(visit, AsBase<ServerResultBase>(r));
  visit("NewTask", r.NewTask);
  visit("ActiveTasks", r.ActiveTasks);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(ServerResultTasks)

void Members(auto& visit, RecordOf<ServerResultHubInvasion> auto& r) {
  Members(visit, AsBase<ServerResultBase>(r));
  visit("HubName", r.HubName);
  visit("Topics", r.Topics);
}
ORBITSNARE_JSON_RECORD(ServerResultHubInvasion)

void Members(auto& visit, RecordOf<ServerResultSimple> auto& r) {
  Members(visit, AsBase<ServerResultBase>(r));
  visit("ResultOK", r.ResultOK);
}
ORBITSNARE_JSON_RECORD(ServerResultSimple)

void Members(auto& visit, RecordOf<ServerResultMapUpdate> auto& r) {
  Members(visit, AsBase<ServerResultBase>(r));
  visit("UpdatedHubs", r.UpdatedHubs);
  visit("NextUpdateCall", r.NextUpdateCall);
}
ORBITSNARE_JSON_RECORD(ServerResultMapUpdate)

}  // namespace game::ServerResultData
