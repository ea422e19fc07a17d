#pragma once
#include "Scripts/UI/MapUI/Crafting/Nodes/EnterableNode.h"

namespace game::crafting {

class StartNode : public EnterableNode {
 public:
  StartNode(const Grid& grid, int x, int y) : EnterableNode(grid, x, y) { NodeType = crafting::NodeType::Start; }
};

}  // namespace game::crafting
