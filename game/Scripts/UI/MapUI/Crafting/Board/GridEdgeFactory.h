#pragma once
// Makes the edge object of a kind (named CreateNode, as the board's code has always called it).
#include <memory>

#include <glm/vec2.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/HexEdge.h"

namespace game::crafting {

class GridEdgeFactory {
 public:
  // No direction is set; an unknown kind throws std::invalid_argument("Unsupported edge type").
  std::shared_ptr<HexEdge> CreateNode(const glm::vec2& point1, const glm::vec2& point2, int index,
                                      EdgeType edgeType) const;
};

}  // namespace game::crafting
