#include "maptiles/GeneratedMapData.h"

#include <array>
#include <random>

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
  const auto somewhere = [&] {
    Coordinates c;
    c.latitude = draw.Uniform(box.minLatitude + latMargin, box.maxLatitude - latMargin);
    c.longitude = draw.Uniform(box.minLongitude + lonMargin, box.maxLongitude - lonMargin);
    return c;
  };
  const auto name = [&] {
    return std::string(kFirst[draw.Int(0, kFirst.size() - 1)]) + " " + kSecond[draw.Int(0, kSecond.size() - 1)];
  };
  const auto kind = [&] { return std::string(kKinds[draw.Int(0, kKinds.size() - 1)]); };

  TileData data;
  const int count = draw.Int(kMinPois, kMaxPois);
  for (int i = 0; i < count; ++i) data.pois.push_back({name(), somewhere(), kind()});
  // The oddities of real data, each in some tiles only.
  if (draw.Chance(0.5)) {
    PoiData near = data.pois[draw.Int(0, count - 1)];
    near.name = name();
    near.coordinates.latitude += kClusterMetres / kMetresPerDegree;
    data.pois.push_back(near);
  }
  if (draw.Chance(0.4)) data.pois.push_back({data.pois[draw.Int(0, count - 1)].name, somewhere(), kind()});
  if (draw.Chance(0.3)) data.pois.push_back({"", somewhere(), kind()});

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
