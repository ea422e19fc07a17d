#pragma once
// The hub a player visits, as the game reports it with "OnHubVisited" and the service reads it.
#include <string>
#include <utility>

#include "protocol/EnumInfo.h"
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

}  // namespace protocol
