/*
 * Owns the views of a board and finds them again by edge object, by equal edge or by cell.
 */
#include "Scripts/UI/MapUI/Crafting/Visuals/BoardViews.h"

namespace game::crafting {

void BoardViews::Reserve(std::size_t edges, std::size_t nodes) {
  Edges.reserve(edges);
  Nodes.reserve(nodes);
  _byEdge.reserve(edges);
}

// The view must have its edge already, as the edge's address becomes the lookup key. The returned
// reference outlasts growth of the list, which moves the pointers and not the views.
EdgeUI& BoardViews::AddEdge(std::unique_ptr<EdgeUI> view) {
  EdgeUI& added = *view;
  _byEdge.emplace(added.HexEdge.get(), &added);
  Edges.push_back(std::move(view));
  return added;
}

NodeUI& BoardViews::AddNode(std::unique_ptr<NodeUI> view) {
  NodeUI& added = *view;
  Nodes.push_back(std::move(view));
  return added;
}

EdgeUI* BoardViews::GetEdgeUI(const HexEdge* edge) const {
  const auto it = _byEdge.find(edge);
  return it == _byEdge.end() ? nullptr : it->second;
}

// Finds a segment's view even through another cell's edge object, at the cost of a linear scan.
EdgeUI* BoardViews::FindEdgeUI(const HexEdge& edge) const {
  for (const auto& view : Edges)
    if (view->HexEdge->Equals(edge)) return view.get();
  return nullptr;
}

NodeUI* BoardViews::GetNodeUI(const GridNode* node) const {
  for (const auto& view : Nodes)
    if (view->Node.get() == node) return view.get();
  return nullptr;
}

}  // namespace game::crafting
