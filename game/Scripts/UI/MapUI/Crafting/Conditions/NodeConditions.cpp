/*
 * Decides whether a special cell may be placed at a board position. The public IsValidPlacement
 * stores board and position for the helpers, then rejects occupied cells and those near Start or
 * End before the subclass check runs. The subclasses combine a box search over cell kinds with
 * counts over neighbour lists.
 */
#include "Scripts/UI/MapUI/Crafting/Conditions/NodeConditions.h"

#include <algorithm>

namespace game::crafting {

bool INeighbourCount::CheckNeighbourCount(int maxCount, const NeighbourCells& neighbours, const Grid& grid,
                                          NodeType nodeType) const {
  for (int i = 0; i < neighbours.size(); ++i) {
    const GridNode* cell = neighbours[i];
    // The first cell is examined whatever its kind, since the tested position is still Normal; the
    // others matter if they already have the kind.
    if (i > 0 && cell->NodeType != nodeType) continue;
    const auto cached = grid.GetNeighbours(cell->X, cell->Y);
    // With maxCount 2, a list holding one other cell of the kind passes and one holding two fails.
    if (cached && GetNeighbourNodeCount(*cached, nodeType) >= maxCount) return false;
  }
  return true;
}

int INeighbourCount::GetNeighbourNodeCount(const NeighbourCells& neighbours, NodeType nodeType) const {
  int count = 0;
  for (int i = 1; i < neighbours.size(); ++i)
    if (neighbours[i]->NodeType == nodeType) ++count;
  return count;
}

bool NodeConditionsBase::IsValidPlacement(Grid& grid, const glm::ivec2& position) {
  _grid = &grid;
  _position = position;
  if (!IsNodeType(position.x, position.y, NodeType::Normal)) return false;
  if (!IsFarAwayFromNodes(MIN_DISTANCE_BETWEEN_BOUNDARY_NODES, {NodeType::Start, NodeType::End})) return false;
  return IsValidPlacement();
}

bool NodeConditionsBase::IsNodeType(int x, int y, NodeType nodeType) const {
  const auto& node = _grid->GetValue(x, y);
  return node && node->NodeType == nodeType;
}

bool NodeConditionsBase::IsFarAwayFromNodes(int distance, std::initializer_list<NodeType> wantedNodeTypes) const {
  // Only the cells of the box around the position can be within the distance.
  unsigned wanted = 0;
  // One bit per kind: Start (1) and End (5) give 2 + 32 = 34, so one mask test covers them all.
  for (const NodeType kind : wantedNodeTypes) wanted |= 1u << static_cast<unsigned>(kind);
  // Clamping keeps the lookups on the board: at (0, 0) with distance 1 on a 3 x 3 board, x and y
  // run from 0 to 1.
  const int lastX = std::min(_position.x + distance, _grid->GetWidth() - 1);
  const int lastY = std::min(_position.y + distance, _grid->GetHeight() - 1);
  for (int x = std::max(_position.x - distance, 0); x <= lastX; ++x)
    for (int y = std::max(_position.y - distance, 0); y <= lastY; ++y)
      if (wanted & (1u << static_cast<unsigned>(_grid->GetValue(x, y)->NodeType))) return false;
  return true;
}

NeighbourCells NodeConditionsBase::GetNeighbours() const {
  _grid->SetNeighbours(_position.x, _position.y);
  return _grid->GetNeighbours(_position.x, _position.y).value_or(NeighbourCells{});
}

bool ChipTileConditions::IsValidPlacement() {
  return CheckNeighbourCount(CHIP_TILE_NEIGHBOUR_MAX_COUNT, GetNeighbours(), *_grid, NodeType::ChipTile);
}

bool EndNodeConditions::IsValidPlacement() {
  return IsFarAwayFromNodes(END_NODE_DISTANCE_FROM_NEIGHBOURS,
                            {NodeType::Start, NodeType::Obstacle, NodeType::Capsule, NodeType::ChipTile});
}

bool CapsuleConditions::IsValidPlacement() {
  // The list outlives a call; leftovers from an earlier test would be skipped as visited and still
  // counted.
  _visitedNodes.clear();
  if (!IsFarAwayFromNodes(CAPSULE_CHIP_TILE_MIN_DISTANCE, {NodeType::ChipTile})) return false;
  if (!CheckNeighbourCount(CAPSULE_NEIGHBOUR_MAX_COUNT, GetNeighbours(), *_grid, NodeType::Capsule)) return false;
  return CheckCapsuleClusterCount();
}

bool CapsuleConditions::CheckCapsuleClusterCount() {
  ExploreNeighbours(GetNeighbours());
  // The tested cell is still Normal and so not in the list: four capsules found plus the new one
  // make five and pass, five found fail.
  return static_cast<int>(_visitedNodes.size()) < CAPSULE_CLUSTER_MAX_COUNT;
}

void CapsuleConditions::ExploreNeighbours(const NeighbourCells& neighbours) {
  for (GridNode* cell : neighbours) {
    if (cell->NodeType != NodeType::Capsule) continue;
    if (std::find(_visitedNodes.begin(), _visitedNodes.end(), cell) != _visitedNodes.end()) continue;
    // Marking the cell before going deeper ends the recursion, as neighbouring capsules can lead
    // back to each other.
    _visitedNodes.push_back(cell);
    ExploreNeighbour(*cell);
  }
}

void CapsuleConditions::ExploreNeighbour(GridNode& capsule) {
  _grid->SetNeighbours(capsule.X, capsule.Y);
  if (const auto neighbours = _grid->GetNeighbours(capsule.X, capsule.Y)) ExploreNeighbours(*neighbours);
}

bool ObstacleConditions::IsValidPlacement() {
  // Distance 2 demands a box of 5 x 5 cells without obstacles, cut off at the board's border.
  if (!IsFarAwayFromNodes(MIN_DISTANCE_BETWEEN_OBSTACLES, {NodeType::Obstacle})) return false;
  for (const GridNode* cell : GetNeighbours())
    if (cell->NodeType == NodeType::ChipTile || cell->NodeType == NodeType::Capsule) return true;
  return false;
}

}  // namespace game::crafting
