#pragma once
#include "Scripts/UI/MapUI/Crafting/Nodes/EnterableNode.h"

namespace game::crafting {

class EndNode : public EnterableNode {
 public:
  EndNode(const Grid& grid, int x, int y) : EnterableNode(grid, x, y) { NodeType = crafting::NodeType::End; }
};

}  // namespace game::crafting
