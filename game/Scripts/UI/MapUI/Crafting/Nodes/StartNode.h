#pragma once
// Pulls the cursor into its middle whenever the cursor reaches one of its corners.
#include "Scripts/UI/MapUI/Crafting/Nodes/EnterableNode.h"

namespace game::crafting {

class StartNode : public EnterableNode {
 public:
  StartNode(const Grid& grid, int x, int y, const CellEdges* edges = nullptr)
      : EnterableNode(grid, x, y, edges) { NodeType = crafting::NodeType::Start; }

  // True when it took the cursor over.
  bool HandleStartSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill, const CraftingPlayContext& context);
  void HandleNodeSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill) override;
};

}  // namespace game::crafting
