#pragma once
// The plane finder's test of a plane under the screen centre: its alignment, its area and how far
// the hit lies from the camera.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "ar/PlaneAlignment.h"

namespace game {

struct ValidPlaneCheck {
  float MinPlaneSize = 3.0f;       // square metres, inclusive
  float MinPlaneDistance = 2.4f;   // metres, inclusive
  float MaxPlanDistance = 8.0f;    // metres, exclusive
  // A floor is what a beacon stands on, so a new asset accepts floors rather than nothing.
  ar::PlaneAlignment PlaneAlignmentType = ar::PlaneAlignment::HorizontalUp;

  bool IsValid(ar::PlaneAlignment alignment, float area, float distance) const {
    return alignment == PlaneAlignmentType && area >= MinPlaneSize && distance >= MinPlaneDistance &&
           distance < MaxPlanDistance;
  }
};

}  // namespace game

template <>
struct protocol::EnumInfo<ar::PlaneAlignment> {
  static constexpr std::string_view TypeName = "PlaneAlignment";
  static constexpr std::array<std::string_view, 5> Names{"None", "HorizontalUp", "HorizontalDown", "Vertical",
                                                         "NotAxisAligned"};
};

namespace game {

void Members(auto& visit, RecordOf<ValidPlaneCheck> auto& r) {
  visit("MinPlaneSize", r.MinPlaneSize);
  visit("MinPlaneDistance", r.MinPlaneDistance);
  visit("MaxPlanDistance", r.MaxPlanDistance);
  visit("PlaneAlignmentType", r.PlaneAlignmentType);
}
ORBITSNARE_JSON_RECORD(ValidPlaneCheck)

}  // namespace game
