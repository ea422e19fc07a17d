#pragma once
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

namespace game::crafting {

class ChipTileNode : public GridNode {
 public:
  ChipTileNode(const Grid& grid, int x, int y) : GridNode(grid, x, y) { NodeType = crafting::NodeType::ChipTile; }
};

}  // namespace game::crafting
