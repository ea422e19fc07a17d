#pragma once
// Makes the cell object of a kind.
#include <memory>

#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

namespace game::crafting {

class GridNodeFactory {
 public:
  // An unknown kind throws std::invalid_argument("Unsupported node type").
  // With edges, the cell takes those edge objects instead of new ones.
  std::shared_ptr<GridNode> CreateNode(const Grid& grid, int x, int y, NodeType nodeType,
                                       const CellEdges* edges = nullptr) const;
};

}  // namespace game::crafting
