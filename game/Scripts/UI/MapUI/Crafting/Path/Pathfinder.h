#pragma once
// The greedy path finder: from corner to corner, always to the neighbouring corner nearest to the
// target, over the edge objects of the cells around the current one. Near the border of a board a
// greedy walk can go round in circles; since each step depends only on the current cell and corner,
// a walk that comes back to a cell and corner it has stood on can never arrive and is ended there.
// Every result says whether the target was reached.
#include <cstdint>
#include <utility>
#include <vector>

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

// A walk's cost and arrival without its edges, for the searches that only compare costs.
struct MeasuredPath {
  int Cost = 0;
  bool Reached = false;
};

class Pathfinder {
 public:
  // From the nearest pair of corners of the two cells.
  CalculatedPath CalculatePath(Grid& grid, const GridNode& startNode, const GridNode& endNode, bool capsule) const;
  // From a corner (its cell is the board's GetValue of it) to the corner of endNode nearest to it.
  CalculatedPath CalculatePath(Grid& grid, const glm::vec2& startPoint, const GridNode& endNode, bool capsule) const;
  // The same walk as CalculatePath from a corner, measured only.
  MeasuredPath MeasurePath(Grid& grid, const glm::vec2& startPoint, const GridNode& endNode) const;
  static std::pair<glm::vec2, glm::vec2> GetClosestPoints(const GridNode& startNode, const GridNode& endNode);
  static glm::vec2 GetClosestPoint(const glm::vec2& startNodeVertice, const GridNode& endNode);
  FoundPath FindPath(Grid& grid, GridNode* startNode, const glm::vec2& startPoint, const glm::vec2& endPoint) const;
  // One greedy step; moves currentNode and currentPoint to the chosen edge's far end. The result is
  // the chosen edge's place in its cell; nothing when there is no step.
  const std::shared_ptr<HexEdge>* GetNextEdge(Grid& grid, GridNode*& currentNode, glm::vec2& currentPoint,
                                              const glm::vec2& endPoint) const;
  static int CalculateCost(const EdgeList& edges);
  static bool Vector2Equals(const glm::vec2& a, const glm::vec2& b);

 private:
  // Walks from the start, handing each edge taken to onEdge; whether it arrived.
  template <class OnEdge>
  bool Walk(Grid& grid, GridNode* startNode, const glm::vec2& startPoint, const glm::vec2& endPoint,
            const OnEdge& onEdge) const;

  mutable std::vector<std::uint8_t> _visited;  // the walk's scratch, kept between walks
};

}  // namespace game::crafting
