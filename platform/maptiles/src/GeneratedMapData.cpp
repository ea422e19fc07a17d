#include "maptiles/GeneratedMapData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace maptiles {

namespace {

constexpr std::array<const char*, 12> kFirst = {"Old",   "North", "Green", "Clock", "River", "Stone",
                                                "Royal", "Market", "Lime", "Silver", "Castle", "Mill"};
constexpr std::array<const char*, 10> kSecond = {"Fountain", "Tower",   "Bakery", "Museum", "Gate",
                                                 "Garden",   "Library", "Bridge", "Chapel", "Square"};
constexpr std::array<const char*, 6> kKinds = {"amenity=cafe", "tourism=museum", "historic=monument",
                                               "leisure=park", "shop=bakery",    "amenity=shelter"};

constexpr int kMinPois = 4;
constexpr int kMaxPois = 7;
constexpr double kClusterMetres = 3.0;  // a second point this close to another one
constexpr double kMetresPerDegree = 111195.0;
// The map names a hub by the geohash of precision 8 of its point: a cell of a grid of 2^20 by 2^20
// over the globe (about 38 m by 19 m at the equator). Apart from a close pair, no two points share a
// cell, and a point's cell lies wholly inside its tile, so that no two tiles share one either.
constexpr double kCellLatitude = 180.0 / (1 << 20);
constexpr double kCellLongitude = 360.0 / (1 << 20);
constexpr int kPlacingTries = 500;

struct Cell {
  long long x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};

Cell CellOf(const Coordinates& c) {
  return {static_cast<long long>(std::floor((c.longitude + 180.0) / kCellLongitude)),
          static_cast<long long>(std::floor((c.latitude + 90.0) / kCellLatitude))};
}

bool Inside(const Cell& cell, const GeoBox& box) {
  const double west = cell.x * kCellLongitude - 180.0, south = cell.y * kCellLatitude - 90.0;
  return west >= box.minLongitude && west + kCellLongitude <= box.maxLongitude && south >= box.minLatitude &&
         south + kCellLatitude <= box.maxLatitude;
}

struct Draw {
  std::mt19937_64 rng;
  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
  int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
  bool Chance(double p) { return Uniform(0.0, 1.0) < p; }
};

}  // namespace

TileLoad GeneratedMapData::Load(const TileKey& key) const {
  Draw draw{std::mt19937_64(key.Seed())};
  const GeoBox box = key.Bounds();
  // Keep points off the edges by a tenth of the tile, so every point is well inside its own tile.
  const double latMargin = (box.maxLatitude - box.minLatitude) * 0.1;
  const double lonMargin = (box.maxLongitude - box.minLongitude) * 0.1;
  const auto within = [&](Draw& from) {
    Coordinates c;
    c.latitude = from.Uniform(box.minLatitude + latMargin, box.maxLatitude - latMargin);
    c.longitude = from.Uniform(box.minLongitude + lonMargin, box.maxLongitude - lonMargin);
    return c;
  };
  std::vector<Cell> taken;
  const auto free = [&](const Coordinates& c) {
    const Cell cell = CellOf(c);
    return Inside(cell, box) && std::find(taken.begin(), taken.end(), cell) == taken.end();
  };
  // A point too near an earlier one is drawn again from a stream of its own, so that the tile's
  // other draws (names, kinds, buildings) stay what they were.
  Draw again{std::mt19937_64(key.Seed() ^ 0x9e3779b97f4a7c15ull)};
  const auto somewhere = [&] { return within(draw); };
  const auto somewhereApart = [&] {
    Coordinates c = within(draw);
    for (int tries = 0; !free(c) && tries < kPlacingTries; ++tries) c = within(again);
    taken.push_back(CellOf(c));
    return c;
  };
  const auto name = [&] {
    return std::string(kFirst[draw.Int(0, kFirst.size() - 1)]) + " " + kSecond[draw.Int(0, kSecond.size() - 1)];
  };
  const auto kind = [&] { return std::string(kKinds[draw.Int(0, kKinds.size() - 1)]); };

  TileData data;
  const int count = draw.Int(kMinPois, kMaxPois);
  for (int i = 0; i < count; ++i) data.pois.push_back({name(), somewhereApart(), kind()});
  // The oddities of real data, each in some tiles only.
  if (draw.Chance(0.5)) {
    PoiData near = data.pois[draw.Int(0, count - 1)];
    near.name = name();
    near.coordinates.latitude += kClusterMetres / kMetresPerDegree;
    taken.push_back(CellOf(near.coordinates));
    data.pois.push_back(near);
  }
  if (draw.Chance(0.4)) data.pois.push_back({data.pois[draw.Int(0, count - 1)].name, somewhereApart(), kind()});
  if (draw.Chance(0.3)) data.pois.push_back({"", somewhereApart(), kind()});

  const int buildings = draw.Int(3, 6);
  for (int i = 0; i < buildings; ++i) {
    const Coordinates corner = somewhere();
    const double dLat = draw.Uniform(8.0, 25.0) / kMetresPerDegree;
    const double dLon = draw.Uniform(8.0, 25.0) / kMetresPerDegree;
    BuildingData building;
    building.name = "building " + std::to_string(i);
    building.outline = {corner,
                        {corner.latitude, corner.longitude + dLon, 0, 0},
                        {corner.latitude + dLat, corner.longitude + dLon, 0, 0},
                        {corner.latitude + dLat, corner.longitude, 0, 0}};
    data.buildings.push_back(std::move(building));
  }
  return {std::move(data), {}};
}

}  // namespace maptiles
