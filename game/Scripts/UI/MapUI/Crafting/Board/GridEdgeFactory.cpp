/*
 * Turns an edge kind into a new edge object of the matching class, passing on both end points and
 * the index unchanged.
 */
#include "Scripts/UI/MapUI/Crafting/Board/GridEdgeFactory.h"

#include <stdexcept>

namespace game::crafting {

std::shared_ptr<HexEdge> GridEdgeFactory::CreateNode(const glm::vec2& point1, const glm::vec2& point2, int index,
                                                     EdgeType edgeType) const {
  switch (edgeType) {
    case EdgeType::OneWay: return std::make_shared<OneWayEdge>(point1, point2, index);
    case EdgeType::Normal: return std::make_shared<NormalEdge>(point1, point2, index);
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  throw std::invalid_argument("Unsupported edge type (Parameter 'edgeType')");
}

}  // namespace game::crafting
