/*
 * Counts the tile's traversed sides after a swipe and switches its connected state at the
 * threshold. HandleChipTileSwipe stores the views first; a direct HandleNodeSwipe does nothing
 * until that has happened.
 */
#include "Scripts/UI/MapUI/Crafting/Nodes/ChipTileNode.h"

namespace game::crafting {

void ChipTileNode::HandleChipTileSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill, const BoardViews& views) {
  _instantiatedEdges = &views;
  HandleNodeSwipe(nodeUI, targetEdge, shouldFill);
}

void ChipTileNode::HandleNodeSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill) {
  if (!targetEdge || !_instantiatedEdges) return;
  bool ownSide = false;
  for (const auto& edge : Edges) ownSide = ownSide || edge->Equals(*targetEdge->HexEdge);
  if (!ownSide) return;
  const int traversed = CalculateTraversedEdges();
  // With the threshold of 2, filling the second side connects; going back from 3 to 2 changes
  // nothing, from 2 to 1 disconnects.
  if (shouldFill && traversed >= NumberOfYellowResourceEdgesComplete) nodeUI.SetConnected(true);
  if (!shouldFill && traversed < NumberOfYellowResourceEdgesComplete) nodeUI.SetConnected(false);
}

int ChipTileNode::CalculateTraversedEdges() const {
  int traversed = 0;
  for (const auto& edge : Edges) {
    const EdgeUI* view = _instantiatedEdges->FindEdgeUI(*edge);
    if (view && view->AlreadyTraversed) ++traversed;
  }
  return traversed;
}

}  // namespace game::crafting
