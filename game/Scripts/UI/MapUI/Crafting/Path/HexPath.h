#pragma once
// The solution path of a board being generated: its pieces in the order they were added, and the
// capsule clusters. A cluster may hold the cells that stood at its positions before capsules
// replaced them, so clusters are searched by position or corner, and by identity only where said.
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"
#include "Scripts/UI/MapUI/Crafting/Path/VerticeToVerticeChunk.h"

namespace game::crafting {

using CapsuleChunk = std::vector<std::shared_ptr<GridNode>>;

class HexPath {
 public:
  int GetTotalTraversalCost() const;
  std::vector<VerticeToVerticeChunk>& GetVerticeToVerticeChunks() { return _verticeToVerticeChunks; }
  const std::vector<VerticeToVerticeChunk>& GetVerticeToVerticeChunks() const { return _verticeToVerticeChunks; }
  void AddVerticeToVerticeChunk(const VerticeToVerticeChunk& chunk);
  void AddVerticeToVerticeChunk(const glm::vec2& fromVertice, const glm::vec2& toVertice,
                                std::shared_ptr<EdgeList> path, int traversalCost);
  // The first piece equal in all five fields; nothing if none.
  void RemoveVerticeToVerticeChunk(const VerticeToVerticeChunk& chunk);
  // Overwrites the first piece with the same start and end corners; nothing if none.
  void ReplaceVerticeToVerticeChunk(const VerticeToVerticeChunk& chunk);
  // Re-sums the piece's edges as they are now and stores that cost.
  void RecalculateChunkCost(const VerticeToVerticeChunk& chunk);
  // The piece starting nearest to the point (earliest on ties); the empty piece and the largest
  // float when there are none.
  VerticeToVerticeChunk GetClosestChunkStartingPoint(const glm::vec3& startingPoint, float& distance) const;
  glm::vec2 GetConnectedVertice(const glm::vec2& vertice) const;
  bool ContainsVertice(const glm::vec2& vertice) const;

  std::vector<std::shared_ptr<CapsuleChunk>>& GetCapsuleChunks() { return _capsuleChunks; }
  const std::vector<std::shared_ptr<CapsuleChunk>>& GetCapsuleChunks() const { return _capsuleChunks; }
  // Unless a cluster with the same cells in the same order is present.
  void AddCapsuleChunk(const CapsuleChunk& capsuleChunk);
  // To the first cluster that is the same sequence and does not hold the cell yet.
  void AddCapsuleToChunk(const CapsuleChunk& capsuleChunk, const std::shared_ptr<GridNode>& capsule);
  // One cluster of the given ones' cells, in order; the given ones (by identity) are removed.
  void ConnectCapsuleChunks(const std::vector<std::shared_ptr<CapsuleChunk>>& chunksToConnect);
  // By the cell's column and row.
  std::shared_ptr<CapsuleChunk> GetChunkContainingCapsule(const GridNode& capsule) const;
  // A cluster with a cell one of whose corners is exactly the point.
  std::shared_ptr<CapsuleChunk> GetCapsuleChunk(const glm::vec2& point) const;
  std::shared_ptr<CapsuleChunk> GetCapsuleChunk(const CapsuleChunk& capsuleChunk) const;
  bool ContainsCapsuleChunk(const CapsuleChunk& capsuleChunk) const;
  // Among the clusters not holding the starting capsule, the cell left of it with the corner nearest
  // to the point.
  std::shared_ptr<GridNode> GetClosestCapsule(const GridNode& startingCapsule, const glm::vec3& startingPoint,
                                              float& distance) const;

  // Two corners are the same when they are less than 0.00001 apart.
  static bool SameCorner(const glm::vec2& a, const glm::vec2& b);

 private:
  std::vector<VerticeToVerticeChunk> _verticeToVerticeChunks;
  std::vector<std::shared_ptr<CapsuleChunk>> _capsuleChunks;
};

}  // namespace game::crafting
