#pragma once
// The designers' curve of the least distance (metres) between two points of interest of one tile,
// by the number of points in the tile: straight lines between keys, flat beyond the ends.
#include <utility>
#include <vector>

namespace game {

struct PoiDistanceCurve {
  std::vector<std::pair<float, float>> keys;  // (points in the tile, metres), by rising count

  float Evaluate(float count) const;
};

}  // namespace game
