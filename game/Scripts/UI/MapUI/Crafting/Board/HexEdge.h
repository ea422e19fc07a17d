#pragma once
// One side of one cell. Every edge object belongs to exactly one cell; the neighbour across the same
// segment holds its own object. Geometric equality (Equals) ignores orientation, kind and index;
// containers compare edge objects by identity.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/EdgeType.h"

namespace game::crafting {

class Grid;
class GridNode;

class HexEdge {
 public:
  static constexpr float POINT_TOLERANCE = 0.001f;

  HexEdge(const glm::vec2& point1, const glm::vec2& point2, int edgeIndex);
  virtual ~HexEdge() = default;

  // Independent of orientation: an edge and its reversed copy hash alike.
  virtual std::size_t GetHashCode() const;
  // May the edge be crossed starting from the given corner.
  virtual bool CanTraverse(const glm::vec2& point) const = 0;

  // Not blocked by an obstacle next to the node, and crossable from the point: the cursor's test.
  bool CanTraverse(const Grid& grid, const GridNode& node, const glm::vec2& point) const;
  bool Equals(const HexEdge& other) const;
  bool HasPoint(const glm::vec2& point) const;
  // Strictly closer to Point1 than to Point2.
  bool IsPointOneCentered(const glm::vec2& point) const;
  // Some obstacle among the node's cached neighbours owns an edge sharing exactly one end point.
  bool IsGoingToObstacle(const Grid& grid, const GridNode& node) const;

  glm::vec2 Point1;
  glm::vec2 Point2;
  crafting::EdgeType EdgeType = crafting::EdgeType::Normal;
  // True: travel from Point1 to Point2 only; false: from Point2 to Point1; empty: both ways.
  std::optional<bool> OneWayEdgeDirectionToPointTwo;
  int EdgeIndex;
  int TraversalCost = 10;
  bool Pathfinded = false;
};

using EdgeList = std::vector<std::shared_ptr<HexEdge>>;

class NormalEdge : public HexEdge {
 public:
  static constexpr int NORMAL_EDGE_TRAVERSAL_COST = 10;
  NormalEdge(const glm::vec2& point1, const glm::vec2& point2, int edgeIndex);
  bool CanTraverse(const glm::vec2& point) const override;
  using HexEdge::CanTraverse;
};

class OneWayEdge : public HexEdge {
 public:
  static constexpr int ONE_WAY_EDGE_TRAVERSAL_COST = 0;
  OneWayEdge(const glm::vec2& point1, const glm::vec2& point2, int edgeIndex);
  bool CanTraverse(const glm::vec2& point) const override;
  using HexEdge::CanTraverse;
  bool IsValidDirection(const glm::vec2& point) const;
};

}  // namespace game::crafting
