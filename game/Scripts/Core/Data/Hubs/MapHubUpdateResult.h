#pragma once
// The state of one hub as the backend decided it.
#include <optional>
#include <string>
#include <utility>

#include "Scripts/Core/Data/Hubs/HubEnums.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "engine/Time.h"

namespace game {

struct MapHubUpdateResult {
  std::string HubId;
  game::HubState HubState = game::HubState::Normal;
  std::optional<engine::UtcTime> NextStateChange;  // when the state ends
  std::optional<int> InvasionAliensRemain;         // aliens still to defeat in an invasion
  std::optional<engine::UtcTime> SaveTime;

  MapHubUpdateResult() = default;
  MapHubUpdateResult(std::string hubId, game::HubState hubState, std::optional<engine::UtcTime> nextStateChange,
                     std::optional<int> invasionAliensRemain, std::optional<engine::UtcTime> saveTime)
      : HubId(std::move(hubId)),
        HubState(hubState),
        NextStateChange(nextStateChange),
        InvasionAliensRemain(invasionAliensRemain),
        SaveTime(saveTime) {}
};

static_assert(ServerResultData::IServerResultSaveTime<MapHubUpdateResult>);

void Members(auto& visit, RecordOf<MapHubUpdateResult> auto& r) {
  visit("HubId", r.HubId);
  visit("HubState", r.HubState);
  visit("NextStateChange", r.NextStateChange);
  visit("InvasionAliensRemain", r.InvasionAliensRemain);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(MapHubUpdateResult)

}  // namespace game
