#pragma once
// A position on Earth in degrees, double precision: the contract's point.
#include "protocol/Geohash.h"

namespace game {

using GeoCoordinates = protocol::GeoPoint;

}  // namespace game
