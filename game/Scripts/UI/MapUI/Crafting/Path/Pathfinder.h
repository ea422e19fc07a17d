#pragma once
// The greedy path finder: from corner to corner, always to the neighbouring corner nearest to the
// target, over the edge objects of the cells around the current one. Near the border of a board a
// greedy walk can go round in circles; since each step depends only on the current cell and corner,
// a walk that comes back to a cell and corner it has stood on can never arrive and is ended there.
// Every result says whether the target was reached.
#include <utility>

#include <glm/vec2.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"
#include "Scripts/UI/MapUI/Crafting/Path/VerticeToVerticeChunk.h"

namespace game::crafting {

struct CalculatedPath {
  VerticeToVerticeChunk Chunk;
  bool Reached = false;
};

struct FoundPath {
  std::shared_ptr<EdgeList> Edges;
  bool Reached = false;
};

class Pathfinder {
 public:
  // From the nearest pair of corners of the two cells.
  CalculatedPath CalculatePath(Grid& grid, const GridNode& startNode, const GridNode& endNode, bool capsule) const;
  // From a corner (its cell is the board's GetValue of it) to the corner of endNode nearest to it.
  CalculatedPath CalculatePath(Grid& grid, const glm::vec2& startPoint, const GridNode& endNode, bool capsule) const;
  static std::pair<glm::vec2, glm::vec2> GetClosestPoints(const GridNode& startNode, const GridNode& endNode);
  static glm::vec2 GetClosestPoint(const glm::vec2& startNodeVertice, const GridNode& endNode);
  FoundPath FindPath(Grid& grid, GridNode* startNode, const glm::vec2& startPoint, const glm::vec2& endPoint) const;
  // One greedy step; moves currentNode and currentPoint to the chosen edge's far end.
  std::shared_ptr<HexEdge> GetNextEdge(Grid& grid, GridNode*& currentNode, glm::vec2& currentPoint,
                                       const glm::vec2& endPoint) const;
  static int CalculateCost(const EdgeList& edges);
  static bool Vector2Equals(const glm::vec2& a, const glm::vec2& b);
};

}  // namespace game::crafting
