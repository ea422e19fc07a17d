#pragma once
// A point of the map as the map-tile package gives it and as it travels to the backend.
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct MapCoordinates {
  double latitude = 0;
  double longitude = 0;
  double altitude = 0;
  double timestampLastUpdate = 0;
};

void Members(auto& visit, RecordOf<MapCoordinates> auto& r) {
  visit("latitude", r.latitude);
  visit("longitude", r.longitude);
  visit("altitude", r.altitude);
  visit("timestampLastUpdate", r.timestampLastUpdate);
}
ORBITSNARE_JSON_RECORD(MapCoordinates)

}  // namespace game
