#pragma once
// Map data made up from the tile key alone, the same on every run: a handful of named points of
// interest per tile, among them a few with one name, close pairs and an unnamed one now and then
// (real map data has all of these), and rectangular building outlines.
#include "maptiles/MapData.h"

namespace maptiles {

class GeneratedMapData final : public MapDataSource {
 public:
  TileLoad Load(const TileKey& key) const override;
  std::string Describe() const override { return "generated map data"; }
};

}  // namespace maptiles
