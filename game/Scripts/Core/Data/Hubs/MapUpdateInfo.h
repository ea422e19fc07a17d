#pragma once
// The map update request: where the player is and which hubs the map holds.
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Hubs/MapCoordinates.h"

namespace game {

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
  visit("PlayerCoords", r.PlayerCoords);
  visit("HubsNearPlayer", r.HubsNearPlayer);
}
ORBITSNARE_JSON_RECORD(MapUpdateInfo)

}  // namespace game
