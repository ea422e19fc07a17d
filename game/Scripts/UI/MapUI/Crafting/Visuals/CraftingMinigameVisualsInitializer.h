#pragma once
// Draws a generated board once: the one-way edges, then the special cells with their sides, then
// the remaining normal edges (also the stacking order); each segment once, with the object of the
// first cell that draws it. Normal edges on the solution path are marked, and every cell's
// neighbour list is cached on the way, for the play that follows.
#include <memory>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/BoardViews.h"

namespace game::crafting {

class CraftingMinigameVisualsInitializer {
 public:
  void InitializeVisuals(std::shared_ptr<Grid> grid, const EdgeList& solutionEdges, BoardViews& views);

 private:
  void InitSpecialEdges();
  void InitNodesAndEdges(bool specialNodes);
  void InitSpecialNodes(const std::shared_ptr<GridNode>& node);
  void InitNormalNodes(const GridNode& node, bool specialEdges);
  // The new view, or nothing when the segment is drawn already.
  EdgeUI* InitEdge(const std::shared_ptr<HexEdge>& edge, bool markPath);

  std::shared_ptr<Grid> _grid;
  const EdgeList* _path = nullptr;
  BoardViews* _views = nullptr;
};

}  // namespace game::crafting
