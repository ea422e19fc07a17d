#include "Scripts/Misc/Geohash.h"

namespace game {

std::optional<std::string> Geohash::Encode(double latitude, double longitude, int precision, std::string& error) {
  return protocol::EncodeGeohash({latitude, longitude}, precision, &error);
}

std::optional<GeohashCell> Geohash::Decode(std::string_view hash, std::string& error) {
  return protocol::DecodeGeohash(hash, &error);
}

}  // namespace game
