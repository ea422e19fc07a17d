#pragma once
// The game's names for the contract's geohash (see protocol/Geohash.h): the standard base-32 hash,
// a point on a halving line in the upper half, so every cell holds its lower edges.
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Misc/GeoCoordinates.h"

namespace game {

using GeohashCell = protocol::GeohashCell;

struct Geohash {
  static constexpr int kMaxPrecision = protocol::kGeohashMaxPrecision;

  // None, with the reason in error, for a position off the globe or a precision outside 1..12.
  static std::optional<std::string> Encode(double latitude, double longitude, int precision, std::string& error);
  // Letter case does not matter. None, with the reason in error, for an empty or invalid text.
  static std::optional<GeohashCell> Decode(std::string_view hash, std::string& error);
};

}  // namespace game
