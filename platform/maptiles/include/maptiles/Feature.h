#pragma once
// What a tile's object was made from: a point of interest (name, possibly empty, coordinates and
// kind) or a building (name and outline).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "maptiles/Coordinates.h"

namespace maptiles {

class Feature : public engine::Component {
 public:
  std::string name;
  Coordinates coordinates;  // the point, or a building's first corner
  std::string kind;
  std::vector<Coordinates> outline;  // buildings only
};

}  // namespace maptiles
