#pragma once
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

namespace game::crafting {

// No reaction of its own: the movement never asks it to react.
class ObstacleNode : public GridNode {
 public:
  ObstacleNode(const Grid& grid, int x, int y, const CellEdges* edges = nullptr)
      : GridNode(grid, x, y, edges) { NodeType = crafting::NodeType::Obstacle; }
  void HandleNodeSwipe(NodeUI&, EdgeUI*, bool) override {}
};

}  // namespace game::crafting
