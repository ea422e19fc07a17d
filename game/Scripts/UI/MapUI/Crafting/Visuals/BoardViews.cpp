#include "Scripts/UI/MapUI/Crafting/Visuals/BoardViews.h"

namespace game::crafting {

EdgeUI* BoardViews::GetEdgeUI(const HexEdge* edge) const {
  for (const auto& view : Edges)
    if (view->HexEdge.get() == edge) return view.get();
  return nullptr;
}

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
