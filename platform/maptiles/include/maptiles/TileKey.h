#pragma once
// Slippy-map tiles (the web map's tiling): at zoom z the world in the spherical Mercator projection
// is cut into 2^z by 2^z tiles, x growing east from 180° W and y growing south from about 85° N.
#include <compare>
#include <cstdint>
#include <string>

#include "maptiles/Coordinates.h"

namespace maptiles {

struct GeoBox {
  double minLatitude = 0.0;
  double maxLatitude = 0.0;
  double minLongitude = 0.0;
  double maxLongitude = 0.0;
  // West and north edges belong to the box, east and south ones to the neighbours (as tile keys
  // count them: x east, y south), so a point lies in exactly one tile.
  bool Holds(double latitude, double longitude) const;
};

struct TileKey {
  int zoom = 0;
  int x = 0;
  int y = 0;

  static TileKey Of(double latitude, double longitude, int zoom);
  GeoBox Bounds() const;
  TileKey Offset(int dx, int dy) const;  // wraps around in x, clamps in y
  std::uint64_t Seed() const;            // the same for the same tile on every run
  std::string Name() const;              // "z/x/y"
  auto operator<=>(const TileKey&) const = default;
};

}  // namespace maptiles
