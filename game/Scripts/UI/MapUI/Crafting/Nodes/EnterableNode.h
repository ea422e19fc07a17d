#pragma once
// A cell the cursor can be pulled into: Start, capsules and End.
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

namespace game::crafting {

class EnterableNode : public GridNode {
 protected:
  EnterableNode(const Grid& grid, int x, int y) : GridNode(grid, x, y) {}
};

}  // namespace game::crafting
