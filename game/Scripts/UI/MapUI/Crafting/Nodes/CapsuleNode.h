#pragma once
// Reaching a corner of a capsule connects its whole cluster (every capsule joined to it) and pulls
// the cursor into its middle; the cluster disconnects again when walking back leaves no trail edge
// touching it. From a capsule's middle the cursor may hop to a joined capsule.
#include <unordered_set>

#include "Scripts/UI/MapUI/Crafting/Nodes/EnterableNode.h"

namespace game::crafting {

class CapsuleNode : public EnterableNode {
 public:
  CapsuleNode(const Grid& grid, int x, int y, const CellEdges* edges = nullptr)
      : EnterableNode(grid, x, y, edges) { NodeType = crafting::NodeType::Capsule; }

  bool HandleCapsuleSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill, const CraftingPlayContext& context);
  void HandleNodeSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill) override;
  // The hop into this cell from the capsule the cursor stands in.
  void HandleNodeSwipe(NodeUI& targetNodeUI, const CraftingPlayContext& context);
  void OnNodeCenteredInvoke(NodeUI& nodeUI) override;
  // Some trail edge ends at a corner of this capsule or of a capsule joined to it.
  bool IsCapsuleVertexTraversed() const;

 private:
  void ExploreNeighbors(bool connect);
  void ExploreNeighbor(GridNode& node, const GridNode& from, bool connect, std::unordered_set<const GridNode*>& visited);
  bool CheckIfAnyEdgeTraversed(const GridNode& node, std::unordered_set<const GridNode*>& visited) const;
};

}  // namespace game::crafting
