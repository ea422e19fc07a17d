#pragma once
// Draws a generated board once: the one-way edges, then the special cells with their sides, then
// the remaining normal edges (also the stacking order); each segment once, with the object of the
// first cell that draws it. Normal edges on the solution path are marked, and every cell's
// neighbour list is cached on the way, for the play that follows.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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

  // The drawn views by their segment's midpoint, in eighths of a cell from the origin.
  std::int64_t MidpointKey(const HexEdge& edge) const;
  EdgeUI* FindDrawn(const HexEdge& edge, std::int64_t key) const;

  std::shared_ptr<Grid> _grid;
  std::unordered_multimap<std::int64_t, EdgeUI*> _drawn;
  std::unordered_multimap<std::int64_t, const HexEdge*> _pathByMidpoint;
  BoardViews* _views = nullptr;
};

}  // namespace game::crafting
