/*
 * Lets the cursor into the cell when the target edge touches it, the screen centre is on a corner
 * and the resource count matches. HandleEndSwipe stores the context that these checks read and
 * reports whether a pull was started.
 */
#include "Scripts/UI/MapUI/Crafting/Nodes/EndNode.h"

#include "engine/Log.h"

namespace game::crafting {

bool EndNode::HandleEndSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill, const CraftingPlayContext& context) {
  _context = context;
  HandleNodeSwipe(nodeUI, targetEdge, shouldFill);
  return _changedState;
}

void EndNode::HandleNodeSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool) {
  _changedState = false;
  if (!targetEdge || !EdgeHasPoint(nodeUI, *targetEdge) || !EdgeHasCenter(nodeUI)) return;
  if (!AllResourcesConnected()) {
    engine::Log::Info("[EndNode] - connect all resources!");
    return;
  }
  NodeUI* view = &nodeUI;
  LerpToNode(Centre(), [this, view] { OnNodeCenteredInvoke(*view); });
  _changedState = true;
}

void EndNode::OnNodeCenteredInvoke(NodeUI& nodeUI) {
  nodeUI.SetActive(true);
  EnterableNode::OnNodeCenteredInvoke(nodeUI);
}

bool EndNode::AllResourcesConnected() const {
  int connected = 0;
  // The match is exact: with a ResourceSum of 3, both 2 and 4 connected cells keep the cursor out.
  for (const auto& view : _context.Views->Nodes) connected += view->Node->Connected ? 1 : 0;
  return connected == _context.ResourceSum;
}

}  // namespace game::crafting
