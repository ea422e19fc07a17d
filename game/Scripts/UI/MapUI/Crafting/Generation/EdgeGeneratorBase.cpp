/*
 * Swaps one side of a cell for a new edge of another type between the same two corners, giving
 * one-way edges a direction derived from their index.
 */
#include "Scripts/UI/MapUI/Crafting/Generation/EdgeGeneratorBase.h"

namespace game::crafting {

std::shared_ptr<HexEdge> EdgeGeneratorBase::DefineEdge(int x, int y, int index, EdgeType edgeType) {
  const auto& node = _grid->GetValue(x, y);
  auto& slot = node->Edges[static_cast<std::size_t>(index)];
  // The corners are read from the old edge, so the slot is overwritten only afterwards.
  auto edge = _gridEdgeFactory.CreateNode(slot->Point1, slot->Point2, index, edgeType);
  if (edgeType == EdgeType::OneWay) edge->OneWayEdgeDirectionToPointTwo = DefineDirection(index);
  slot = edge;
  return edge;
}

std::optional<bool> EdgeGeneratorBase::DefineDirection(int index) { return index == 0 || index == 1 || index == 5; }

}  // namespace game::crafting
