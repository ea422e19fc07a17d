#pragma once
// Readers of the world functions' parameters, through the contract's records (protocol/Aliens.h,
// protocol/MapUpdate.h); every refusal is a BadInput naming the member.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/Aliens.h"
#include "protocol/MapUpdate.h"
#include "rules/world/Geohash.h"

namespace server::rules::world {

// Map coordinates: the record's list holds the position on the globe.
GeoPoint PointOf(const protocol::MapCoordinates& coordinates);
GeoPoint ReadCoordinates(const nlohmann::json& value, std::string_view what);

// A hub ID: the 8 characters of a geohash.
const std::string& CheckHubId(const std::string& id, std::string_view what);
std::string ReadHubId(const nlohmann::json& value, std::string_view what);

// An AlienInstance as the client names one: its instance ID and kind.
struct AlienRef {
  int instanceId = 0;
  std::string friendlyId;
};
AlienRef CheckAlienRef(const protocol::AlienInstance& alien, std::string_view what);
AlienRef ReadAlienRef(const nlohmann::json& value, std::string_view what);

// An InvasionInfo: the hub it names.
std::string CheckInvasionHub(const protocol::InvasionInfo& invasion, std::string_view what);

}  // namespace server::rules::world
