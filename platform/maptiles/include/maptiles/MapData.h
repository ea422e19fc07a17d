#pragma once
// Where the map's features come from: one source per run, asked for one tile at a time. The
// default is the generator (no data needed); the app may choose an OpenStreetMap file instead.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "maptiles/Coordinates.h"
#include "maptiles/TileKey.h"

namespace maptiles {

struct PoiData {
  std::string name;  // may be empty
  Coordinates coordinates;
  std::string kind;  // "amenity=cafe", "tourism=museum", ... ("amenity=shelter" for shelters)
};

struct BuildingData {
  std::string name;
  std::vector<Coordinates> outline;  // a closed ring, the first point not repeated
};

struct TileData {
  std::vector<PoiData> pois;  // in source order
  std::vector<BuildingData> buildings;
};

struct TileLoad {
  std::optional<TileData> data;
  std::string error;  // set when there is no data
};

class MapDataSource {
 public:
  virtual ~MapDataSource() = default;
  // Called on the main thread; must not throw.
  virtual TileLoad Load(const TileKey& key) const = 0;
  virtual std::string Describe() const = 0;
};

class MapData {
 public:
  MapData() = delete;
  // The source of this engine run; the generator until another is used.
  static std::shared_ptr<const MapDataSource> Current();
  static void Use(std::shared_ptr<const MapDataSource> source);
};

}  // namespace maptiles
