/*
 * Compares sides of board cells by position and decides whether the cursor may cross one. Point
 * matching runs through Near, so Equals and HasPoint accept corners that differ by small rounding
 * errors. The three-argument CanTraverse first asks IsGoingToObstacle, which reads the board's
 * cached neighbour lists, then the subclass's own direction rule.
 */
#include "Scripts/UI/MapUI/Crafting/Board/HexEdge.h"

#include <functional>

#include <glm/geometric.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"
#include "Scripts/UI/MapUI/Crafting/Board/NodeType.h"

namespace game::crafting {

namespace {

bool Near(const glm::vec2& a, const glm::vec2& b) {
  const glm::vec2 d = a - b;
  // Squared lengths save the root: corners 0.0005 apart give 0.00000025, below 0.000001, and
  // match.
  return glm::dot(d, d) < HexEdge::POINT_TOLERANCE * HexEdge::POINT_TOLERANCE;
}

std::size_t HashOf(const glm::vec2& v) {
  return std::hash<float>{}(v.x) ^ (std::hash<float>{}(v.y) << 2);
}

}  // namespace

HexEdge::HexEdge(const glm::vec2& point1, const glm::vec2& point2, int edgeIndex)
    : Point1(point1), Point2(point2), EdgeIndex(edgeIndex) {}

std::size_t HexEdge::GetHashCode() const { return HashOf(Point1) ^ HashOf(Point2); }

bool HexEdge::CanTraverse(const Grid& grid, const GridNode& node, const glm::vec2& point) const {
  return !IsGoingToObstacle(grid, node) && CanTraverse(point);
}

bool HexEdge::Equals(const HexEdge& other) const {
  return (Near(Point1, other.Point1) && Near(Point2, other.Point2)) ||
         (Near(Point1, other.Point2) && Near(Point2, other.Point1));
}

bool HexEdge::HasPoint(const glm::vec2& point) const { return Near(Point1, point) || Near(Point2, point); }

bool HexEdge::IsPointOneCentered(const glm::vec2& point) const {
  return glm::distance(point, Point1) < glm::distance(point, Point2);
}

bool HexEdge::IsGoingToObstacle(const Grid& grid, const GridNode& node) const {
  const auto neighbours = grid.GetNeighbours(node.X, node.Y);
  if (!neighbours) return false;
  for (const GridNode* cell : *neighbours) {
    if (cell->NodeType != NodeType::Obstacle) continue;
    for (const auto& edge : cell->Edges) {
      // An edge ending at an obstacle's corner shares one point with each of the two sides meeting
      // there. A side of the obstacle itself shares both points with its twin but one with the
      // sides next to it, so it is blocked as well.
      const int shared = (HasPoint(edge->Point1) ? 1 : 0) + (HasPoint(edge->Point2) ? 1 : 0);
      if (shared == 1) return true;
    }
  }
  return false;
}

NormalEdge::NormalEdge(const glm::vec2& point1, const glm::vec2& point2, int edgeIndex)
    : HexEdge(point1, point2, edgeIndex) {
  EdgeType = crafting::EdgeType::Normal;
  TraversalCost = NORMAL_EDGE_TRAVERSAL_COST;
}

bool NormalEdge::CanTraverse(const glm::vec2&) const { return true; }

OneWayEdge::OneWayEdge(const glm::vec2& point1, const glm::vec2& point2, int edgeIndex)
    : HexEdge(point1, point2, edgeIndex) {
  EdgeType = crafting::EdgeType::OneWay;
  TraversalCost = ONE_WAY_EDGE_TRAVERSAL_COST;
}

bool OneWayEdge::CanTraverse(const glm::vec2& point) const { return IsValidDirection(point); }

bool OneWayEdge::IsValidDirection(const glm::vec2& point) const {
  if (!OneWayEdgeDirectionToPointTwo) return true;
  // With the value true and points (0, 0) and (10, 0), crossing from (0, 0) passes and from (10,
  // 0) fails.
  return *OneWayEdgeDirectionToPointTwo ? IsPointOneCentered(point) : !IsPointOneCentered(point);
}

}  // namespace game::crafting
