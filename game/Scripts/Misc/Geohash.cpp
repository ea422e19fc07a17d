#include "Scripts/Misc/Geohash.h"

#include "protocol/Geohash.h"

namespace game {

static_assert(Geohash::kMaxPrecision == protocol::kGeohashMaxPrecision);

GeoCoordinates GeohashCell::Centre() const {
  return {(minLatitude + maxLatitude) / 2.0, (minLongitude + maxLongitude) / 2.0};
}

std::optional<std::string> Geohash::Encode(double latitude, double longitude, int precision, std::string& error) {
  return protocol::EncodeGeohash({latitude, longitude}, precision, &error);
}

std::optional<GeohashCell> Geohash::Decode(std::string_view hash, std::string& error) {
  const auto cell = protocol::DecodeGeohash(hash, &error);
  if (!cell) return std::nullopt;
  return GeohashCell{cell->minLatitude, cell->maxLatitude, cell->minLongitude, cell->maxLongitude};
}

}  // namespace game
