/*
 * A plain cell: it only sets its type and, unlike the other cell types here, takes no ready-made
 * edges.
 */
#pragma once
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

namespace game::crafting {

class NormalNode : public GridNode {
 public:
  NormalNode(const Grid& grid, int x, int y) : GridNode(grid, x, y) { NodeType = crafting::NodeType::Normal; }
};

}  // namespace game::crafting
