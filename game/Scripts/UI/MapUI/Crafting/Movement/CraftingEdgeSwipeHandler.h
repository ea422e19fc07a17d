#pragma once
// The edge moves of the cursor's place. At a corner: every edge ending there that can be crossed
// from it and is not blocked by an obstacle. In the middle of a Start or capsule cell: the edges
// leading away from the cell at each corner that is not on a side shared with another capsule.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Movement/SwipeDirections.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/BoardViews.h"

namespace game::crafting {

class CraftingEdgeSwipeHandler {
 public:
  CraftingEdgeSwipeHandler(std::shared_ptr<Grid> grid, const glm::vec2& centerOfScreen,
                           SwipeDirections<EdgeUI>& edgeSwipeDirections, BoardViews& views)
      : _grid(std::move(grid)), _centerOfScreen(centerOfScreen), _edgeSwipeDirections(edgeSwipeDirections),
        _instantiatedEdges(views) {}

  // type: the kind of the cursor's place (Normal, ChipTile or End: a corner; Start or Capsule: a middle).
  SwipeDirections<EdgeUI>& UpdateEdgeSwipeDirections(NodeType type);
  static SwipeDirectionType GetSwipeDirectionFromEdgeIndex(int edgeIndex, bool isPointOneCentered);
  // The sides of a capsule at the centre shared with another capsule, each segment once.
  static std::vector<const HexEdge*> GetSpecialEdges(const NeighbourCells& neighbours);

 private:
  void CalculateNodeEdgeDirections(GridNode& node, const glm::vec2& point);
  void CalculateCenteredEdgeDirections(GridNode& node, const GridNode& centre, const std::vector<const HexEdge*>& special);

  std::shared_ptr<Grid> _grid;
  glm::vec2 _centerOfScreen;
  SwipeDirections<EdgeUI>& _edgeSwipeDirections;
  BoardViews& _instantiatedEdges;
};

}  // namespace game::crafting
