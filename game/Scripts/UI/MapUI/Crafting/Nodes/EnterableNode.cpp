/*
 * Shared tests and the pull for cells the cursor can enter. The centre test and the pull read the
 * stored play context, so a derived cell must set _context before using them, and Centre needs the
 * board to be still held by someone.
 */
#include "Scripts/UI/MapUI/Crafting/Nodes/EnterableNode.h"

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"

#include "Scripts/UI/MapUI/Crafting/Visuals/EdgeUI.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/NodeUI.h"

namespace game::crafting {

void EnterableNode::OnNodeCenteredInvoke(NodeUI&) { OnNodeCentered.Invoke(nullptr, false); }

bool EnterableNode::EdgeHasPoint(const NodeUI& nodeUI, const EdgeUI& targetEdge) const {
  for (const auto& edge : nodeUI.Node->Edges)
    if (edge->HasPoint(targetEdge.HexEdge->Point1) || edge->HasPoint(targetEdge.HexEdge->Point2)) return true;
  return false;
}

bool EnterableNode::EdgeHasCenter(const NodeUI& nodeUI) const {
  const glm::vec2 centre(_context.CenterOfScreen);
  for (const auto& edge : nodeUI.Node->Edges)
    if (edge->HasPoint(centre)) return true;
  return false;
}

// The completion can run after this call has returned, so what it captures must last until the
// move ends.
void EnterableNode::LerpToNode(const glm::vec3& targetPoint, std::function<void()> completion) {
  _context.Runner->RunMove(MakeContentLerp(_context, targetPoint, nullptr, nullptr, std::move(completion)));
}

glm::vec3 EnterableNode::Centre() const { return Board()->GetWorldPosition(X, Y); }

}  // namespace game::crafting
