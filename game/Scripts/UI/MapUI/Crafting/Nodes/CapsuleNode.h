#pragma once
#include "Scripts/UI/MapUI/Crafting/Nodes/EnterableNode.h"

namespace game::crafting {

class CapsuleNode : public EnterableNode {
 public:
  CapsuleNode(const Grid& grid, int x, int y) : EnterableNode(grid, x, y) { NodeType = crafting::NodeType::Capsule; }
};

}  // namespace game::crafting
