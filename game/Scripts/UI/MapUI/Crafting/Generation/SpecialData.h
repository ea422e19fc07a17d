#pragma once
// The counts a board is generated with: special cells by kind and special edges by kind.
#include <map>

#include "Scripts/UI/MapUI/Crafting/Board/EdgeType.h"
#include "Scripts/UI/MapUI/Crafting/Board/NodeType.h"

namespace game::crafting {

using SpecialNodeData = std::map<NodeType, int>;
using SpecialEdgeData = std::map<EdgeType, int>;

// 0 for a kind the counts do not name (the screen checks that they name every kind it needs).
template <class Kind>
int CountOf(const std::map<Kind, int>& data, Kind kind) {
  const auto it = data.find(kind);
  return it == data.end() ? 0 : it->second;
}

}  // namespace game::crafting
