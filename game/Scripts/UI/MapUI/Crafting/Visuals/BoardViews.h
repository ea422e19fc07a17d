#pragma once
// Every view of a board, in creation order, shared by the screen, the drawing and the movement.
#include <memory>
#include <vector>

#include "Scripts/UI/MapUI/Crafting/Visuals/EdgeUI.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/NodeUI.h"

namespace game::crafting {

struct BoardViews {
  std::vector<std::unique_ptr<EdgeUI>> Edges;
  std::vector<std::unique_ptr<NodeUI>> Nodes;

  // The view whose edge is that very object; nothing when none is.
  EdgeUI* GetEdgeUI(const HexEdge* edge) const;
  // The first view whose edge Equals the given one.
  EdgeUI* FindEdgeUI(const HexEdge& edge) const;
  NodeUI* GetNodeUI(const GridNode* node) const;
};

}  // namespace game::crafting
