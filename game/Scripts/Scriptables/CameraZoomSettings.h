#pragma once
// One zoom level of the map's orbiting camera.
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct CameraZoomSettings {
  float VerticalFov = 60.0f;
  float YAxisValue = 0.5f;
  float XAxisValue = 0.0f;
};

void Members(auto& visit, RecordOf<CameraZoomSettings> auto& r) {
  visit("VerticalFov", r.VerticalFov);
  visit("YAxisValue", r.YAxisValue);
  visit("XAxisValue", r.XAxisValue);
}
ORBITSNARE_JSON_RECORD(CameraZoomSettings)

}  // namespace game
