#pragma once
// One loaded tile of the map. It goes created → downloaded (its data fetched) → loaded (its child
// objects made) → done over consecutive frames, or ends in error when its data cannot be had.
// Children, in this order: "ground" (tagged "Tile", scaled to the tile's width and depth), "poi_label" (the points of interest in source
// order) and "buildings". Destroying the tile destroys them all.
#include <glm/glm.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "maptiles/LocalPlane.h"
#include "maptiles/MapData.h"
#include "maptiles/TileKey.h"

namespace maptiles {

enum class TileStatus { Created = 0, Downloaded = 1, Loaded = 2, Done = 3, Error = 4 };

const char* TileStatusName(TileStatus status);

class MapTile : public engine::Component {
 public:
  static constexpr const char* kPoiParentName = "poi_label";
  static constexpr const char* kGroundName = "ground";
  static constexpr const char* kBuildingsName = "buildings";
  static constexpr const char* kGroundTag = "Tile";

  const TileKey& key() const { return _key; }
  TileStatus status() const { return _status; }
  const std::string& error() const { return _error; }
  // Whether the world point lies in this tile (west and north edges included).
  bool Contains(const glm::dvec3& world) const;

 private:
  friend class Map;
  TileKey _key;
  std::optional<LocalPlane> _plane;
  TileStatus _status = TileStatus::Created;
  std::int64_t _createdFrame = 0;
  std::optional<TileData> _data;
  std::string _error;
};

}  // namespace maptiles
