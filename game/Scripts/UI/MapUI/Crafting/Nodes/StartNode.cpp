/*
 * Starts a pull to the cell's middle when the target edge touches the cell and the screen centre
 * is on one of its corners. Filling or walking back makes no difference; _changedState reports
 * whether the pull began.
 */
#include "Scripts/UI/MapUI/Crafting/Nodes/StartNode.h"

namespace game::crafting {

bool StartNode::HandleStartSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill,
                                 const CraftingPlayContext& context) {
  _context = context;
  HandleNodeSwipe(nodeUI, targetEdge, shouldFill);
  return _changedState;
}

void StartNode::HandleNodeSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool) {
  _changedState = false;
  if (!targetEdge || !EdgeHasPoint(nodeUI, *targetEdge) || !EdgeHasCenter(nodeUI)) return;
  NodeUI* view = &nodeUI;
  LerpToNode(Centre(), [this, view] { OnNodeCenteredInvoke(*view); });
  _changedState = true;
}

}  // namespace game::crafting
