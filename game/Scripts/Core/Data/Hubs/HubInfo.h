#pragma once
// The hub a player visits, as reported with "OnHubVisited".
#include <string>
#include <utility>

#include "Scripts/Core/Data/Hubs/HubEnums.h"
#include "Scripts/Core/Data/Hubs/MapCoordinates.h"

namespace game {

struct HubInfo {
  std::string Name;      // the name of the hub's map feature
  std::string UniqueId;  // the geohash (precision 8) of the hub's point
  MapCoordinates Location;
  game::HubType HubType = game::HubType::None;

  HubInfo() = default;
  HubInfo(std::string name, std::string uniqueId, MapCoordinates geoLocation, game::HubType hubType)
      : Name(std::move(name)), UniqueId(std::move(uniqueId)), Location(geoLocation), HubType(hubType) {}
};

void Members(auto& visit, RecordOf<HubInfo> auto& r) {
  visit("Name", r.Name);
  visit("UniqueId", r.UniqueId);
  visit("Location", r.Location);
  visit("HubType", r.HubType);
}
ORBITSNARE_JSON_RECORD(HubInfo)

}  // namespace game
