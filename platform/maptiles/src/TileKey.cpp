/*
 * Converts between latitude and longitude and Web Mercator tiles, where zoom z divides the world
 * into 2^z columns from the west and 2^z rows from the north.
 */
#include "maptiles/TileKey.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace maptiles {

namespace {

// The projection runs to infinity at the poles; cutting it here makes the map square.
constexpr double kMaxMercatorLatitude = 85.05112878;

double TileLatitude(int y, int zoom) {
  const double n = std::numbers::pi - 2.0 * std::numbers::pi * y / std::ldexp(1.0, zoom);
  return std::atan(std::sinh(n)) * 180.0 / std::numbers::pi;
}

}  // namespace

bool GeoBox::Holds(double latitude, double longitude) const {
  // North and west edges belong to the tile, south and east ones to its neighbours, matching the
  // rounding down in Of.
  return latitude > minLatitude && latitude <= maxLatitude && longitude >= minLongitude && longitude < maxLongitude;
}

TileKey TileKey::Of(double latitude, double longitude, int zoom) {
  const double n = std::ldexp(1.0, zoom);
  const double lat = std::clamp(latitude, -kMaxMercatorLatitude, kMaxMercatorLatitude) * std::numbers::pi / 180.0;
  const int max = static_cast<int>(n) - 1;
  // Longitude 180 at zoom 2 gives column 4, which is clamped to 3.
  const int x = std::clamp(static_cast<int>(std::floor((longitude + 180.0) / 360.0 * n)), 0, max);
  const int y = std::clamp(
      static_cast<int>(std::floor((1.0 - std::asinh(std::tan(lat)) / std::numbers::pi) / 2.0 * n)), 0, max);
  return {zoom, x, y};
}

GeoBox TileKey::Bounds() const {
  const double n = std::ldexp(1.0, zoom);
  return {TileLatitude(y + 1, zoom), TileLatitude(y, zoom), x / n * 360.0 - 180.0, (x + 1) / n * 360.0 - 180.0};
}

TileKey TileKey::Offset(int dx, int dy) const {
  const int n = 1 << zoom;
  // Columns wrap round the globe, rows stop at the edge. Adding n handles a negative remainder: at
  // zoom 2, one step west of column 0 is -1 + 4 = 3.
  return {zoom, ((x + dx) % n + n) % n, std::clamp(y + dy, 0, n - 1)};
}

std::uint64_t TileKey::Seed() const {
  // SplitMix64 over the packed key: neighbouring tiles get unrelated streams.
  std::uint64_t z = (static_cast<std::uint64_t>(zoom) << 58) ^ (static_cast<std::uint64_t>(x) << 29) ^
                    static_cast<std::uint64_t>(y);
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::string TileKey::Name() const { return std::to_string(zoom) + "/" + std::to_string(x) + "/" + std::to_string(y); }

}  // namespace maptiles
