#pragma once
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

namespace game::crafting {

class ObstacleNode : public GridNode {
 public:
  ObstacleNode(const Grid& grid, int x, int y) : GridNode(grid, x, y) { NodeType = crafting::NodeType::Obstacle; }
};

}  // namespace game::crafting
