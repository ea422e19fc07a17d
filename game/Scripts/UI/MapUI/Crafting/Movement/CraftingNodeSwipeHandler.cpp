/*
 * Lists the hops from a centred capsule to its neighbouring capsules, each with the swipe that
 * brings the neighbour to the screen centre. Like the edge moves, the results are added to a map
 * that the caller must have cleared.
 */
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingNodeSwipeHandler.h"

#include <cmath>
#include <numbers>

#include "Scripts/UI/MapUI/Crafting/Movement/CraftingEdgeSwipeHandler.h"
#include "engine/Log.h"

namespace game::crafting {

SwipeDirections<NodeUI>& CraftingNodeSwipeHandler::UpdateCapsuleSwipeDirections() {
  const auto neighbours = _grid->GetNeighbours(glm::vec3(_centerOfScreen, 0.0f));
  if (!neighbours || neighbours->empty()) {
    engine::Log::Warning("[CraftingMinigameScreen] - Cannot get neighbour list");
    return _nodeSwipeDirections;
  }
  const GridNode& centre = *(*neighbours)[0];
  const auto special = CraftingEdgeSwipeHandler::GetSpecialEdges(*neighbours);
  bool cornerOnSpecial = false;
  for (const glm::vec2& corner : centre.Vertices)
    for (const HexEdge* edge : special) cornerOnSpecial = cornerOnSpecial || edge->HasPoint(corner);
  // Without a joined side there is nothing to hop to, and the map is returned unchanged.
  if (!cornerOnSpecial) return _nodeSwipeDirections;
  for (int i = 1; i < neighbours->size(); ++i) {
    GridNode* neighbour = (*neighbours)[i];
    if (neighbour->NodeType != NodeType::Capsule) continue;
    if (NodeUI* view = _instantiatedNodes.GetNodeUI(neighbour))
      _nodeSwipeDirections.Set(view, GetSwipeDirectionCapsule(glm::vec2(_grid->GetWorldPosition(neighbour->X, neighbour->Y))));
  }
  return _nodeSwipeDirections;
}

// Measures the neighbour's angle, turned by 90 degrees and wrapped into 0 to 360, then picks one
// of six 60-degree sectors. The result points away from the neighbour: one straight to the right
// has atan2 = 0, becomes 90 and gives Left. One at -120 degrees becomes -30, wraps to 330 and
// gives RightUp. A boundary value belongs to the next sector, so exactly 60 gives Left.
SwipeDirectionType CraftingNodeSwipeHandler::GetSwipeDirectionCapsule(const glm::vec2& neighbourCentre) const {
  const glm::vec2 d = neighbourCentre - _centerOfScreen;
  float angle = 90.0f + std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
  if (angle < 0.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  if (angle < RIGHT_UP_ANGLE_THRESHOLD || angle >= LEFT_UP_ANGLE_THRESHOLD) return SwipeDirectionType::LeftUp;
  if (angle < RIGHT_ANGLE_THRESHOLD) return SwipeDirectionType::Left;
  if (angle < RIGHT_DOWN_ANGLE_THRESHOLD) return SwipeDirectionType::LeftDown;
  if (angle < LEFT_DOWN_ANGLE_THRESHOLD) return SwipeDirectionType::RightDown;
  if (angle < LEFT_ANGLE_THRESHOLD) return SwipeDirectionType::Right;
  return SwipeDirectionType::RightUp;
}

}  // namespace game::crafting
