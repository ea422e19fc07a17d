/*
 * Reacts to swipes at capsule cells: it decides whether the cursor is pulled into the cell's
 * middle and spreads the connected state over the joined capsules. The entry points that receive a
 * play context store it first, because the steps after them read the board, the views and the
 * screen centre from it. The spreading and the trail search are both depth-first walks over
 * neighbouring cells, with a visited set so that rings of capsules end.
 */
#include "Scripts/UI/MapUI/Crafting/Nodes/CapsuleNode.h"

namespace game::crafting {

bool CapsuleNode::HandleCapsuleSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill,
                                     const CraftingPlayContext& context) {
  _context = context;
  HandleNodeSwipe(nodeUI, targetEdge, shouldFill);
  return _changedState;
}

void CapsuleNode::HandleNodeSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill) {
  _changedState = false;
  if (!targetEdge || !EdgeHasPoint(nodeUI, *targetEdge)) return;
  // With the cursor off the cell's corners nothing is pulled. The cluster disconnects only on a
  // step back that leaves no traversed edge at it; the view is deactivated either way.
  if (!EdgeHasCenter(nodeUI)) {
    if (!shouldFill && !IsCapsuleVertexTraversed()) {
      nodeUI.SetConnected(false);
      ExploreNeighbors(false);
    }
    nodeUI.SetActive(false);
    return;
  }
  nodeUI.SetConnected(true);
  NodeUI* view = &nodeUI;
  LerpToNode(Centre(), [this, view] { OnNodeCenteredInvoke(*view); });
  ExploreNeighbors(true);
  _changedState = true;
}

void CapsuleNode::HandleNodeSwipe(NodeUI& targetNodeUI, const CraftingPlayContext& context) {
  _context = context;
  const auto board = Board();
  // The cell being left must be found and deactivated before the move, since RunMove runs its
  // first frame at once.
  const auto& left = board->GetValue(_context.CenterOfScreen);
  for (const auto& view : _context.Views->Nodes) {
    if (view->Node != left) continue;
    view->SetActive(false);
    break;
  }
  NodeUI* target = &targetNodeUI;
  LerpToNode(Centre(), [this, target] { OnNodeCenteredInvoke(*target); });
}

void CapsuleNode::OnNodeCenteredInvoke(NodeUI& nodeUI) {
  nodeUI.SetActive(true);
  EnterableNode::OnNodeCenteredInvoke(nodeUI);
}

void CapsuleNode::ExploreNeighbors(bool connect) {
  std::unordered_set<const GridNode*> visited;
  const auto neighbours = Board()->GetNeighbours(X, Y);
  if (!neighbours) return;
  for (GridNode* node : *neighbours) ExploreNeighbor(*node, *this, connect, visited);
}

void CapsuleNode::ExploreNeighbor(GridNode& node, const GridNode& from, bool connect,
                                  std::unordered_set<const GridNode*>& visited) {
  // Marking the cell before going on ends the recursion in rings. The starting cell is not marked,
  // so a ring may set it again, to the same value.
  if (&node == &from || !visited.insert(&node).second) return;
  if (node.NodeType != crafting::NodeType::Capsule) return;
  for (const auto& view : _context.Views->Nodes)
    if (view->Node.get() == &node) view->SetConnected(connect);
  const auto neighbours = Board()->GetNeighbours(node.X, node.Y);
  if (!neighbours) return;
  for (GridNode* next : *neighbours)
    if (next != &from && next->NodeType == crafting::NodeType::Capsule) ExploreNeighbor(*next, node, connect, visited);
}

bool CapsuleNode::IsCapsuleVertexTraversed() const {
  std::unordered_set<const GridNode*> visited;
  return CheckIfAnyEdgeTraversed(*this, visited);
}

bool CapsuleNode::CheckIfAnyEdgeTraversed(const GridNode& node, std::unordered_set<const GridNode*>& visited) const {
  if (!visited.insert(&node).second) return false;
  const auto neighbours = Board()->GetNeighbours(node.X, node.Y);
  if (!neighbours) return false;
  for (const GridNode* neighbour : *neighbours) {
    bool hasOwnEdge = false;
    for (const auto& edge : neighbour->Edges) {
      bool shared = false;
      for (const auto& side : node.Edges) shared = shared || edge->Equals(*side);
      hasOwnEdge = hasOwnEdge || !shared;
    }
    // A neighbour whose sides are all shared with this cell adds nothing. Otherwise its sides
    // ending at this cell's corners are looked up, which includes those leading away from the
    // cell.
    if (hasOwnEdge) {
      for (const glm::vec2& corner : node.Vertices)
        for (const auto& entry : neighbour->EdgesContainingPoint(corner)) {
          const EdgeUI* view = _context.Views->FindEdgeUI(*neighbour->Edges[static_cast<std::size_t>(entry.index)]);
          if (view && view->AlreadyTraversed) return true;
        }
    }
    if (dynamic_cast<const CapsuleNode*>(neighbour) && CheckIfAnyEdgeTraversed(*neighbour, visited)) return true;
  }
  return false;
}

}  // namespace game::crafting
