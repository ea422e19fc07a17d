#pragma once
// How a detected plane lies: the AR framework's classification.
namespace ar {

enum class PlaneAlignment { None, HorizontalUp, HorizontalDown, Vertical, NotAxisAligned };

const char* PlaneAlignmentName(PlaneAlignment alignment);

using TrackableId = unsigned long long;

}  // namespace ar
