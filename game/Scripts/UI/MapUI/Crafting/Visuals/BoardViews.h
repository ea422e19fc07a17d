#pragma once
// Every view of a board, in creation order, shared by the screen, the drawing and the movement.
#include <memory>
#include <unordered_map>
#include <vector>

#include "Scripts/UI/MapUI/Crafting/Visuals/EdgeUI.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/NodeUI.h"

namespace game::crafting {

struct BoardViews {
  std::vector<std::unique_ptr<EdgeUI>> Edges;
  std::vector<std::unique_ptr<NodeUI>> Nodes;

  void Reserve(std::size_t edges, std::size_t nodes);
  EdgeUI& AddEdge(std::unique_ptr<EdgeUI> view);
  NodeUI& AddNode(std::unique_ptr<NodeUI> view);

  // The view whose edge is that very object; nothing when none is.
  EdgeUI* GetEdgeUI(const HexEdge* edge) const;
  // The first view whose edge Equals the given one.
  EdgeUI* FindEdgeUI(const HexEdge& edge) const;
  NodeUI* GetNodeUI(const GridNode* node) const;

 private:
  std::unordered_map<const HexEdge*, EdgeUI*> _byEdge;  // lookups only; the lists keep the order
};

}  // namespace game::crafting
