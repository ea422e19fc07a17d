/*
 * Works out which edges the player can swipe along from the screen centre and records them by
 * direction in a map owned by the caller. The neighbour list supplies the cells, with the centre
 * cell at index 0. A corner place checks the edges ending at that point, while a middle place runs
 * the same check at the centre cell's free corners. The map is only added to here, so the caller
 * must clear it before asking for the moves of a new place.
 */
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingEdgeSwipeHandler.h"

#include "engine/Log.h"

namespace game::crafting {

SwipeDirections<EdgeUI>& CraftingEdgeSwipeHandler::UpdateEdgeSwipeDirections(NodeType type) {
  const auto neighbours = _grid->GetNeighbours(glm::vec3(_centerOfScreen, 0.0f));
  if (!neighbours || neighbours->empty()) {
    engine::Log::Warning("[CraftingMinigameScreen] - Cannot get neighbour list");
    return _edgeSwipeDirections;
  }
  const GridNode& centre = *(*neighbours)[0];
  const std::vector<const HexEdge*> special = GetSpecialEdges(*neighbours);
  for (GridNode* node : *neighbours) {
    // type describes the cursor's place, not the cell being looped over, so one branch serves the
    // whole call.
    switch (type) {
      case NodeType::Normal:
      case NodeType::ChipTile:
      case NodeType::End: CalculateNodeEdgeDirections(*node, _centerOfScreen); break;
      case NodeType::Start:
      case NodeType::Capsule: CalculateCenteredEdgeDirections(*node, centre, special); break;
      case NodeType::Obstacle: break;
    }
  }
  return _edgeSwipeDirections;
}

// Needs a non-empty list, as index 0 is read at once. The result is empty unless the centre is a
// capsule, so a Start cell keeps all its corners.
std::vector<const HexEdge*> CraftingEdgeSwipeHandler::GetSpecialEdges(const NeighbourCells& neighbours) {
  std::vector<const HexEdge*> special;
  const GridNode& centre = *neighbours[0];
  if (centre.NodeType != NodeType::Capsule) return special;
  for (const auto& side : centre.Edges) {
    bool shared = false;
    // Starts at 1 because the centre cell would match all of its own sides. Sides are compared
    // with Equals since neighbouring cells can hold separate objects for one segment.
    for (int i = 1; i < neighbours.size() && !shared; ++i) {
      if (neighbours[i]->NodeType != NodeType::Capsule) continue;
      for (const auto& edge : neighbours[i]->Edges) shared = shared || side->Equals(*edge);
    }
    bool listed = false;
    for (const HexEdge* edge : special) listed = listed || edge->Equals(*side);
    if (shared && !listed) special.push_back(side.get());
  }
  return special;
}

void CraftingEdgeSwipeHandler::CalculateNodeEdgeDirections(GridNode& node, const glm::vec2& point) {
  for (const auto& entry : node.EdgesContainingPoint(point)) {
    const auto& edge = node.Edges[static_cast<std::size_t>(entry.index)];
    if (!edge->CanTraverse(*_grid, node, point)) continue;
    EdgeUI* view = _instantiatedEdges.GetEdgeUI(edge.get());
    if (!view) continue;
    // The view is told which end the cursor is at before it is offered as a move; a walk back
    // later flips this value.
    view->SetFillImage(entry.pointOneCentered);
    _edgeSwipeDirections.Set(view, GetSwipeDirectionFromEdgeIndex(edge->EdgeIndex, entry.pointOneCentered));
  }
}

void CraftingEdgeSwipeHandler::CalculateCenteredEdgeDirections(GridNode& node, const GridNode& centre,
                                                               const std::vector<const HexEdge*>& special) {
  // A cell whose edges all coincide with the centre's sides adds nothing. This also filters out
  // the centre cell itself, which is part of the neighbour list.
  bool hasOwnEdge = false;
  for (const auto& edge : node.Edges) {
    bool shared = false;
    for (const auto& side : centre.Edges) shared = shared || edge->Equals(*side);
    hasOwnEdge = hasOwnEdge || !shared;
  }
  if (!hasOwnEdge) return;
  for (const glm::vec2& corner : centre.Vertices) {
    // A corner touching a joined side offers no edge moves. One joined side of a hexagon takes out
    // two corners and leaves four.
    bool onSpecial = false;
    for (const HexEdge* edge : special) onSpecial = onSpecial || edge->HasPoint(corner);
    if (!onSpecial) CalculateNodeEdgeDirections(node, corner);
  }
}

// Directions tell how the board is dragged, which is opposite to the cursor's travel across it.
// The two ends of an edge give opposite directions, and so do indices three apart: index 2 with
// the flag set and index 5 without it both give Up. An index outside 0 to 5 also gives Up.
SwipeDirectionType CraftingEdgeSwipeHandler::GetSwipeDirectionFromEdgeIndex(int edgeIndex, bool isPointOneCentered) {
  switch (edgeIndex) {
    case 0: return isPointOneCentered ? SwipeDirectionType::LeftDown : SwipeDirectionType::RightUp;
    case 1: return isPointOneCentered ? SwipeDirectionType::LeftUp : SwipeDirectionType::RightDown;
    case 2: return isPointOneCentered ? SwipeDirectionType::Up : SwipeDirectionType::Down;
    case 3: return isPointOneCentered ? SwipeDirectionType::RightUp : SwipeDirectionType::LeftDown;
    case 4: return isPointOneCentered ? SwipeDirectionType::RightDown : SwipeDirectionType::LeftUp;
    case 5: return isPointOneCentered ? SwipeDirectionType::Down : SwipeDirectionType::Up;
    default: return SwipeDirectionType::Up;
  }
}

}  // namespace game::crafting
