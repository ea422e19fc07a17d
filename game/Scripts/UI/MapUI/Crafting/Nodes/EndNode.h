#pragma once
// Pulls the cursor in, and so ends the game, only once every resource is connected.
#include "Scripts/UI/MapUI/Crafting/Nodes/EnterableNode.h"

namespace game::crafting {

class EndNode : public EnterableNode {
 public:
  EndNode(const Grid& grid, int x, int y, const CellEdges* edges = nullptr)
      : EnterableNode(grid, x, y, edges) { NodeType = crafting::NodeType::End; }

  bool HandleEndSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill, const CraftingPlayContext& context);
  void HandleNodeSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill) override;
  void OnNodeCenteredInvoke(NodeUI& nodeUI) override;
  bool AllResourcesConnected() const;
};

}  // namespace game::crafting
