/*
 * Finds a path along cell edges by a greedy walk: from the current corner it steps to whichever
 * candidate edge ends nearest to the goal, without backtracking, so the result need not be the
 * cheapest or shortest and the walk can fail. CalculatePath settles the two end points, collects
 * the edges and sums their cost; MeasurePath runs the same walk without building a list. Walks
 * share the _visited buffer, so one Pathfinder must not run two at the same time.
 */
#include "Scripts/UI/MapUI/Crafting/Path/Pathfinder.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>

namespace game::crafting {

CalculatedPath Pathfinder::CalculatePath(Grid& grid, const GridNode& startNode, const GridNode& endNode,
                                         bool capsule) const {
  const auto [startPoint, endPoint] = GetClosestPoints(startNode, endNode);
  // The cell is fetched by column and row, so the walk starts from the one the grid holds now,
  // even if startNode is another object.
  GridNode* start = grid.GetValue(startNode.X, startNode.Y).get();
  FoundPath found = FindPath(grid, start, startPoint, endPoint);
  // Summed first, because the return statement moves the edge list away.
  const int cost = CalculateCost(*found.Edges);
  return {VerticeToVerticeChunk(startPoint, endPoint, std::move(found.Edges), cost, capsule), found.Reached};
}

CalculatedPath Pathfinder::CalculatePath(Grid& grid, const glm::vec2& startPoint, const GridNode& endNode,
                                         bool capsule) const {
  GridNode* start = grid.GetValue(glm::vec3(startPoint, 0.0f)).get();
  const glm::vec2 endPoint = GetClosestPoint(startPoint, endNode);
  FoundPath found = FindPath(grid, start, startPoint, endPoint);
  const int cost = CalculateCost(*found.Edges);
  return {VerticeToVerticeChunk(startPoint, endPoint, std::move(found.Edges), cost, capsule), found.Reached};
}

std::pair<glm::vec2, glm::vec2> Pathfinder::GetClosestPoints(const GridNode& startNode, const GridNode& endNode) {
  std::pair<glm::vec2, glm::vec2> closest{startNode.Vertices[0], endNode.Vertices[0]};
  float best = std::numeric_limits<float>::max();
  for (const auto& from : startNode.Vertices) {
    for (const auto& to : endNode.Vertices) {
      const float d = glm::distance(from, to);
      if (d < best) {
        best = d;
        closest = {from, to};
      }
    }
  }
  return closest;
}

glm::vec2 Pathfinder::GetClosestPoint(const glm::vec2& startNodeVertice, const GridNode& endNode) {
  glm::vec2 closest = endNode.Vertices[0];
  float best = glm::distance(closest, startNodeVertice);
  for (const auto& vertex : endNode.Vertices) {
    const float d = glm::distance(vertex, startNodeVertice);
    if (d < best) {
      best = d;
      closest = vertex;
    }
  }
  return closest;
}

FoundPath Pathfinder::FindPath(Grid& grid, GridNode* startNode, const glm::vec2& startPoint,
                               const glm::vec2& endPoint) const {
  FoundPath found{std::make_shared<EdgeList>(), false};
  // Without a start cell the result is an empty list, not a null one, so CalculatePath can still
  // sum it to 0.
  if (!startNode) return found;
  found.Edges->reserve(16);
  found.Reached = Walk(grid, startNode, startPoint, endPoint,
                       [&found](const std::shared_ptr<HexEdge>& edge) { found.Edges->push_back(edge); });
  return found;
}

template <class OnEdge>
bool Pathfinder::Walk(Grid& grid, GridNode* startNode, const glm::vec2& startPoint, const glm::vec2& endPoint,
                      const OnEdge& onEdge) const {
  // One bit per corner of each cell (bit 6: a point that is no corner of the cell) the walk stood on.
  _visited.assign(static_cast<std::size_t>(grid.GetWidth()) * grid.GetHeight(), 0);
  // Corner 2 sets bit value 4, a point off the corners 64; in a grid of height 8, cell (2,3) has
  // index 19. False means the walk has stood on this corner of this cell before.
  const auto markVisited = [&](const GridNode& node, const glm::vec2& point) {
    const int corner = node.CornerIndexOf(point);
    const auto bit = static_cast<std::uint8_t>(1u << (corner < 0 ? 6 : corner));
    std::uint8_t& cell = _visited[static_cast<std::size_t>(node.X) * grid.GetHeight() + node.Y];
    if (cell & bit) return false;
    cell |= bit;
    return true;
  };
  GridNode* currentNode = startNode;
  glm::vec2 currentPoint = startPoint;
  markVisited(*currentNode, currentPoint);
  while (true) {
    const std::shared_ptr<HexEdge>* edge = GetNextEdge(grid, currentNode, currentPoint, endPoint);
    if (!edge) return false;
    // The edge is handed over before the end and repeat tests, so a failed walk still leaves its
    // partial edges or cost. The repeat test is needed because a greedy step may lead away from
    // the goal and could otherwise circle forever.
    onEdge(*edge);
    if (Vector2Equals(currentPoint, endPoint)) return true;
    if (!markVisited(*currentNode, currentPoint)) return false;
  }
}

// Sums the same walk that CalculatePath makes from a point; the cost covers only the part walked
// when Reached is false.
MeasuredPath Pathfinder::MeasurePath(Grid& grid, const glm::vec2& startPoint, const GridNode& endNode) const {
  GridNode* start = grid.GetValue(glm::vec3(startPoint, 0.0f)).get();
  const glm::vec2 endPoint = GetClosestPoint(startPoint, endNode);
  MeasuredPath measured;
  if (!start) return measured;
  measured.Reached = Walk(grid, start, startPoint, endPoint,
                          [&measured](const std::shared_ptr<HexEdge>& edge) { measured.Cost += edge->TraversalCost; });
  return measured;
}

const std::shared_ptr<HexEdge>* Pathfinder::GetNextEdge(Grid& grid, GridNode*& currentNode, glm::vec2& currentPoint,
                                                        const glm::vec2& endPoint) const {
  grid.SetNeighbours(currentNode->X, currentNode->Y);
  const auto neighbours = grid.GetNeighbours(currentNode->X, currentNode->Y);
  if (!neighbours || neighbours->empty()) return nullptr;
  // currentPoint and currentNode are overwritten at each improvement, so the search keeps its own
  // copy of the starting corner.
  const glm::vec2 point = currentPoint;
  float bestDistance = std::numeric_limits<float>::max();
  const std::shared_ptr<HexEdge>* chosen = nullptr;
  for (GridNode* cell : *neighbours) {
    if (cell == currentNode) continue;
    for (const auto& entry : cell->EdgesContainingPoint(point)) {
      const auto& edge = cell->Edges[static_cast<std::size_t>(entry.index)];
      // The far end is the one not at the starting corner. With far ends at 2.0 and then 1.2 from
      // the goal, the second replaces the first; no gain over the current distance is required.
      const glm::vec2 farEnd = entry.pointOneCentered ? edge->Point2 : edge->Point1;
      const float d = glm::distance(farEnd, endPoint);
      if (d < bestDistance) {
        bestDistance = d;
        chosen = &edge;
        currentPoint = farEnd;
        currentNode = cell;
      }
    }
  }
  // Points into the chosen cell's Edges, so it is valid only while those stay unchanged; on null
  // the node and point are left as they were.
  return chosen;
}

int Pathfinder::CalculateCost(const EdgeList& edges) {
  int cost = 0;
  for (const auto& edge : edges) cost += edge->TraversalCost;
  return cost;
}

// Looser than HexPath::SameCorner: 0.001 against 0.00001.
bool Pathfinder::Vector2Equals(const glm::vec2& a, const glm::vec2& b) { return glm::distance(a, b) < 0.001f; }

}  // namespace game::crafting
