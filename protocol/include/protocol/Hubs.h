#pragma once
// The hubs as both sides name them: the hub a player visits, as the game reports it with
// "OnHubVisited" and the service reads it; the state of a hub and the invasions a player took part
// in, as the service answers and pushes them and the game reads them.
#include <optional>
#include <string>
#include <utility>

#include "protocol/DateTime.h"
#include "protocol/EnumInfo.h"
#include "protocol/Enumerations.h"
#include "protocol/JsonRecord.h"
#include "protocol/MapUpdate.h"

namespace protocol {

// What a hub's map feature is.
enum class HubType : int { None = 0, Hub = 1, Shelter = 2 };

template <>
struct EnumInfo<HubType> {
  static constexpr std::string_view TypeName = "HubType";
  static constexpr std::array<std::string_view, 3> Names{"None", "Hub", "Shelter"};
};

inline constexpr MaxBytes kMaxHubNameBytes{256};

struct HubInfo {
  std::string Name;      // the name of the hub's map feature
  std::string UniqueId;  // the geohash (precision 8) of the hub's point
  MapCoordinates Location;
  protocol::HubType HubType = protocol::HubType::None;

  HubInfo() = default;
  HubInfo(std::string name, std::string uniqueId, MapCoordinates geoLocation, protocol::HubType hubType)
      : Name(std::move(name)), UniqueId(std::move(uniqueId)), Location(geoLocation), HubType(hubType) {}
};

void Members(auto& visit, RecordOf<HubInfo> auto& r) {
  visit("Name", r.Name, kRequired, kMaxHubNameBytes);
  visit("UniqueId", r.UniqueId, kRequired);
  visit("Location", r.Location, kRequired);
  visit("HubType", r.HubType);
}
ORBITSNARE_JSON_RECORD(HubInfo)

// The state of one hub as the backend decided it.
struct MapHubUpdateResult {
  std::string HubId;
  protocol::HubState HubState = protocol::HubState::Normal;
  std::optional<UtcTime> NextStateChange;  // when the state ends
  std::optional<int> InvasionAliensRemain;  // aliens still to defeat in an invasion
  std::optional<UtcTime> SaveTime;

  MapHubUpdateResult() = default;
  MapHubUpdateResult(std::string hubId, protocol::HubState hubState, std::optional<UtcTime> nextStateChange,
                     std::optional<int> invasionAliensRemain, std::optional<UtcTime> saveTime)
      : HubId(std::move(hubId)),
        HubState(hubState),
        NextStateChange(nextStateChange),
        InvasionAliensRemain(invasionAliensRemain),
        SaveTime(saveTime) {}
};

void Members(auto& visit, RecordOf<MapHubUpdateResult> auto& r) {
  visit("HubId", r.HubId);
  visit("HubState", r.HubState);
  visit("NextStateChange", r.NextStateChange);
  visit("InvasionAliensRemain", r.InvasionAliensRemain);
  visit("SaveTime", r.SaveTime);
}
ORBITSNARE_JSON_RECORD(MapHubUpdateResult)

// An invasion the player took part in.
struct InvadedHubData {
  std::string HubId;
  UtcTime InvasionEndTime{};
  int AliensDefeated = 0;
};

void Members(auto& visit, RecordOf<InvadedHubData> auto& r) {
  visit("HubId", r.HubId);
  visit("InvasionEndTime", r.InvasionEndTime);
  visit("AliensDefeated", r.AliensDefeated);
}
ORBITSNARE_JSON_RECORD(InvadedHubData)

}  // namespace protocol
