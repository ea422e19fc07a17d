#pragma once
// A chip tile is connected while at least two of its sides are part of the trail.
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/BoardViews.h"

namespace game::crafting {

class ChipTileNode : public GridNode {
 public:
  static constexpr int NumberOfYellowResourceEdgesComplete = 2;

  ChipTileNode(const Grid& grid, int x, int y, const CellEdges* edges = nullptr)
      : GridNode(grid, x, y, edges) { NodeType = crafting::NodeType::ChipTile; }

  void HandleChipTileSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill, const BoardViews& views);
  void HandleNodeSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill) override;
  int CalculateTraversedEdges() const;

 private:
  const BoardViews* _instantiatedEdges = nullptr;
};

}  // namespace game::crafting
