/*
 * Decides whether a normal edge of a cell may become a special one. The public IsValidPlacement
 * stores its arguments in members that the helpers and the subclass check read, so it has to run
 * first. OneWayConditions then scans the position's neighbour list twice, by edge index and by
 * geometry.
 */
#include "Scripts/UI/MapUI/Crafting/Conditions/EdgeConditions.h"

namespace game::crafting {

bool EdgeConditionsBase::IsValidPlacement(Grid& grid, const glm::ivec2& position, int index) {
  _grid = &grid;
  _position = position;
  _index = index;
  if (!IsEdgeType(position.x, position.y, index, EdgeType::Normal)) return false;
  return IsValidPlacement();
}

bool EdgeConditionsBase::IsEdgeType(int x, int y, int index, EdgeType edgeType) const {
  const auto& node = _grid->GetValue(x, y);
  return node && index >= 0 && index < 6 && node->Edges[static_cast<std::size_t>(index)]->EdgeType == edgeType;
}

NeighbourCells EdgeConditionsBase::GetNeighbours() const {
  _grid->SetNeighbours(_position.x, _position.y);
  return _grid->GetNeighbours(_position.x, _position.y).value_or(NeighbourCells{});
}

bool OneWayConditions::IsValidPlacement() {
  const auto index = static_cast<std::size_t>(_index);
  for (const GridNode* cell : GetNeighbours())
    if (cell->Edges[index]->EdgeType == EdgeType::OneWay) return false;
  const HexEdge& tested = *_grid->GetValue(_position.x, _position.y)->Edges[index];
  for (const GridNode* cell : GetNeighbours()) {
    if (cell->NodeType == NodeType::Normal) continue;
    // Neighbouring cells hold separate objects for a shared side, so comparing pointers would miss
    // it.
    for (const auto& edge : cell->Edges)
      if (edge->Equals(tested)) return false;
  }
  return true;
}

}  // namespace game::crafting
