/*
 * Turns a grid into edge and node views in three passes over the cells. Each pass ends in
 * InitEdge, which skips a segment that is already drawn, so the order of the passes decides which
 * edge object represents a shared segment. Both that test and the marking of the solution path
 * look up candidates by rounded midpoint and let Equals decide.
 */
#include "Scripts/UI/MapUI/Crafting/Visuals/CraftingMinigameVisualsInitializer.h"

#include <cmath>

namespace game::crafting {

void CraftingMinigameVisualsInitializer::InitializeVisuals(std::shared_ptr<Grid> grid, const EdgeList& solutionEdges,
                                                           BoardViews& views) {
  _grid = std::move(grid);
  _views = &views;
  // Leftovers from an earlier board would make its segments count as drawn.
  _drawn.clear();
  _pathByMidpoint.clear();
  // A board of n cells draws a little over 3n segments.
  const std::size_t segments = views.Edges.size() + 3 * static_cast<std::size_t>(_grid->GetWidth()) * _grid->GetHeight() +
                               2 * static_cast<std::size_t>(_grid->GetWidth() + _grid->GetHeight()) + 1;
  _drawn.reserve(segments);
  views.Reserve(segments, static_cast<std::size_t>(_grid->GetWidth()) * _grid->GetHeight());
  _pathByMidpoint.reserve(solutionEdges.size());
  for (const auto& pathEdge : solutionEdges) _pathByMidpoint.emplace(MidpointKey(*pathEdge), pathEdge.get());
  // Views already in the list count as drawn, so their segments are not added twice.
  for (const auto& view : views.Edges) _drawn.emplace(MidpointKey(*view->HexEdge), view.get());
  InitSpecialEdges();
  InitNodesAndEdges(true);
  InitNodesAndEdges(false);
}

void CraftingMinigameVisualsInitializer::InitSpecialEdges() {
  for (int x = 0; x < _grid->GetWidth(); ++x)
    for (int y = 0; y < _grid->GetHeight(); ++y) InitNormalNodes(*_grid->GetValue(x, y), true);
}

void CraftingMinigameVisualsInitializer::InitNodesAndEdges(bool specialNodes) {
  for (int x = 0; x < _grid->GetWidth(); ++x)
    for (int y = 0; y < _grid->GetHeight(); ++y) {
      _grid->SetNeighbours(x, y);
      const auto& node = _grid->GetValue(x, y);
      if (specialNodes && node->NodeType != NodeType::Normal) InitSpecialNodes(node);
      if (!specialNodes && node->NodeType == NodeType::Normal) InitNormalNodes(*node, false);
    }
}

void CraftingMinigameVisualsInitializer::InitSpecialNodes(const std::shared_ptr<GridNode>& node) {
  auto view = std::make_unique<NodeUI>();
  view->Init(node, _grid);
  NodeUI& nodeView = _views->AddNode(std::move(view));
  // Sides drawn earlier return null and stay out of the node's list. The sides drawn here are not
  // marked as path.
  for (const auto& edge : node->Edges)
    if (EdgeUI* edgeView = InitEdge(edge, false)) nodeView.Edges.push_back(edgeView);
}

void CraftingMinigameVisualsInitializer::InitNormalNodes(const GridNode& node, bool specialEdges) {
  // Lets through just one group: the edges that are not Normal when specialEdges is true, the
  // Normal ones otherwise.
  for (const auto& edge : node.Edges)
    if ((edge->EdgeType != EdgeType::Normal) == specialEdges) InitEdge(edge, true);
}

EdgeUI* CraftingMinigameVisualsInitializer::InitEdge(const std::shared_ptr<HexEdge>& edge, bool markPath) {
  const std::int64_t key = MidpointKey(*edge);
  if (FindDrawn(*edge, key)) return nullptr;
  if (markPath && dynamic_cast<const NormalEdge*>(edge.get())) {
    const auto [first, last] = _pathByMidpoint.equal_range(key);
    for (auto it = first; it != last; ++it)
      if (it->second->Equals(*edge)) {
        // Must be set before the view's Init below, which reads it to choose the red background.
        edge->Pathfinded = true;
        break;
      }
  }
  auto view = std::make_unique<EdgeUI>();
  view->Init(edge);
  EdgeUI* created = &_views->AddEdge(std::move(view));
  _drawn.emplace(key, created);
  return created;
}

// Works in eighths of a cell, and swapping the two points gives the same key. With a cell size of
// 8 and the origin at (0, 0), the edge from (0, 0) to (4, 8) has its midpoint at (2, 4) and the
// key 2 * 1000003 + 4 = 2000010.
std::int64_t CraftingMinigameVisualsInitializer::MidpointKey(const HexEdge& edge) const {
  const glm::vec2 origin(_grid->GetOriginPosition());
  const glm::vec2 mid = (edge.Point1 + edge.Point2) * 0.5f - origin;
  const float eighth = _grid->GetCellSize() / 8.0f;
  const auto x = static_cast<std::int64_t>(std::lround(mid.x / eighth));
  const auto y = static_cast<std::int64_t>(std::lround(mid.y / eighth));
  return x * 1000003 + y;
}

// Different segments may round to one key, so a key match alone proves nothing.
EdgeUI* CraftingMinigameVisualsInitializer::FindDrawn(const HexEdge& edge, std::int64_t key) const {
  const auto [first, last] = _drawn.equal_range(key);
  for (auto it = first; it != last; ++it)
    if (it->second->HexEdge->Equals(edge)) return it->second;
  return nullptr;
}

}  // namespace game::crafting
