#include "Scripts/UI/MapUI/Crafting/Visuals/CraftingMinigameVisualsInitializer.h"

namespace game::crafting {

void CraftingMinigameVisualsInitializer::InitializeVisuals(std::shared_ptr<Grid> grid, const EdgeList& solutionEdges,
                                                           BoardViews& views) {
  _grid = std::move(grid);
  _path = &solutionEdges;
  _views = &views;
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
  NodeUI& nodeView = *view;
  _views->Nodes.push_back(std::move(view));
  for (const auto& edge : node->Edges)
    if (EdgeUI* edgeView = InitEdge(edge, false)) nodeView.Edges.push_back(edgeView);
}

void CraftingMinigameVisualsInitializer::InitNormalNodes(const GridNode& node, bool specialEdges) {
  for (const auto& edge : node.Edges)
    if ((edge->EdgeType != EdgeType::Normal) == specialEdges) InitEdge(edge, true);
}

EdgeUI* CraftingMinigameVisualsInitializer::InitEdge(const std::shared_ptr<HexEdge>& edge, bool markPath) {
  if (_views->FindEdgeUI(*edge)) return nullptr;
  if (markPath && dynamic_cast<const NormalEdge*>(edge.get())) {
    for (const auto& pathEdge : *_path)
      if (pathEdge->Equals(*edge)) {
        edge->Pathfinded = true;
        break;
      }
  }
  auto view = std::make_unique<EdgeUI>();
  view->Init(edge);
  EdgeUI* created = view.get();
  _views->Edges.push_back(std::move(view));
  return created;
}

}  // namespace game::crafting
