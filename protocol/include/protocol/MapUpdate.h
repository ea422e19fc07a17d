#pragma once
// The map update's request ("OnMapUpdate"): where the player is and which hubs the map holds.
#include <string>
#include <utility>
#include <vector>

#include "protocol/JsonRecord.h"

namespace protocol {

inline constexpr double kMaxAltitudeMetres = 100'000.0;

// A point of the map as the map-tile package gives it and as it travels to the backend: on the
// globe; the altitude and the device's time stamp are carried for their shape only.
struct MapCoordinates {
  double latitude = 0;
  double longitude = 0;
  double altitude = 0;
  double timestampLastUpdate = 0;
};

void Members(auto& visit, RecordOf<MapCoordinates> auto& r) {
  visit("latitude", r.latitude, kRequired, Range{-90.0, 90.0});
  visit("longitude", r.longitude, kRequired, Range{-180.0, 180.0});
  visit("altitude", r.altitude, Range{-kMaxAltitudeMetres, kMaxAltitudeMetres});
  visit("timestampLastUpdate", r.timestampLastUpdate);
}
ORBITSNARE_JSON_RECORD(MapCoordinates)

// The map registers the hubs of its loaded tiles: a few dozen, never near this many.
inline constexpr MaxItems kMaxHubsNearPlayer{512};

struct MapUpdateInfo {
  bool TryStartHubAttack = false;  // whether the backend may start an attack with this update
  MapCoordinates PlayerCoords;
  std::vector<std::string> HubsNearPlayer;  // unique IDs of every hub registered on the map

  MapUpdateInfo() = default;
  MapUpdateInfo(bool tryStartHubAttack, MapCoordinates playerCoords, std::vector<std::string> hubsNearPlayer)
      : TryStartHubAttack(tryStartHubAttack), PlayerCoords(playerCoords), HubsNearPlayer(std::move(hubsNearPlayer)) {}
};

void Members(auto& visit, RecordOf<MapUpdateInfo> auto& r) {
  visit("TryStartHubAttack", r.TryStartHubAttack);
  visit("PlayerCoords", r.PlayerCoords, kRequired);
  visit("HubsNearPlayer", r.HubsNearPlayer, kRequired, kMaxHubsNearPlayer);
}
ORBITSNARE_JSON_RECORD(MapUpdateInfo)

}  // namespace protocol
