#pragma once
// Makes the cell object of a kind.
#include <memory>

#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

namespace game::crafting {

class GridNodeFactory {
 public:
  // An unknown kind throws std::invalid_argument("Unsupported node type").
  std::shared_ptr<GridNode> CreateNode(const Grid& grid, int x, int y, NodeType nodeType) const;
};

}  // namespace game::crafting
