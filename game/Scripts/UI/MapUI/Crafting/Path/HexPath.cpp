/*
 * Stores the pieces of a path and its capsule clusters in plain vectors and answers lookups by
 * linear search, so the order of adding decides which of several matches wins. Pieces are matched
 * by tolerant corners or by full equality, clusters by cell pointers, grid position or exact
 * corners, depending on the method. Costs are stored with each piece and go stale unless
 * recalculated after an edge's cost changes.
 */
#include "Scripts/UI/MapUI/Crafting/Path/HexPath.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

namespace game::crafting {

namespace {

bool SameSequence(const CapsuleChunk& a, const CapsuleChunk& b) { return a == b; }

bool Holds(const CapsuleChunk& chunk, const GridNode* cell) {
  return std::any_of(chunk.begin(), chunk.end(), [cell](const auto& c) { return c.get() == cell; });
}

}  // namespace

bool HexPath::SameCorner(const glm::vec2& a, const glm::vec2& b) {
  const glm::vec2 d = a - b;
  // Compares squared lengths: offsets of 0.000003 and 0.000004 give 0.000000000025, below the
  // limit of 0.0000000001, so the corners match.
  return glm::dot(d, d) < 1e-10f;
}

int HexPath::GetTotalTraversalCost() const {
  int total = 0;
  for (const auto& chunk : _verticeToVerticeChunks) total += chunk.TraversalCost;
  return total;
}

void HexPath::AddVerticeToVerticeChunk(const VerticeToVerticeChunk& chunk) { _verticeToVerticeChunks.push_back(chunk); }

void HexPath::AddVerticeToVerticeChunk(const glm::vec2& fromVertice, const glm::vec2& toVertice,
                                       std::shared_ptr<EdgeList> path, int traversalCost) {
  _verticeToVerticeChunks.emplace_back(fromVertice, toVertice, std::move(path), traversalCost, false);
}

void HexPath::RemoveVerticeToVerticeChunk(const VerticeToVerticeChunk& chunk) {
  auto it = std::find(_verticeToVerticeChunks.begin(), _verticeToVerticeChunks.end(), chunk);
  // Erasing shifts the later pieces, so references obtained through GetVerticeToVerticeChunks may
  // no longer hold.
  if (it != _verticeToVerticeChunks.end()) _verticeToVerticeChunks.erase(it);
}

void HexPath::ReplaceVerticeToVerticeChunk(const VerticeToVerticeChunk& chunk) {
  for (auto& stored : _verticeToVerticeChunks) {
    // Direction counts: a piece from A to B is not replaced by one from B to A.
    if (SameCorner(stored.StartingPosition, chunk.StartingPosition) &&
        SameCorner(stored.EndingPosition, chunk.EndingPosition)) {
      stored = chunk;
      return;
    }
  }
}

void HexPath::RecalculateChunkCost(const VerticeToVerticeChunk& chunk) {
  int cost = 0;
  if (chunk.Path)
    for (const auto& edge : *chunk.Path) cost += edge->TraversalCost;
  // The caller's copy is stored whole, so its other fields also overwrite the stored piece. A
  // missing path costs 0; edges of 1, 3 and 1 cost 5.
  VerticeToVerticeChunk recalculated = chunk;
  recalculated.TraversalCost = cost;
  ReplaceVerticeToVerticeChunk(recalculated);
}

VerticeToVerticeChunk HexPath::GetClosestChunkStartingPoint(const glm::vec3& startingPoint, float& distance) const {
  distance = std::numeric_limits<float>::max();
  const VerticeToVerticeChunk* closest = nullptr;
  const glm::vec2 point(startingPoint);
  for (const auto& chunk : _verticeToVerticeChunks) {
    const float d = glm::distance(chunk.StartingPosition, point);
    if (d < distance) {
      distance = d;
      closest = &chunk;
    }
  }
  return closest ? *closest : VerticeToVerticeChunk{};
}

glm::vec2 HexPath::GetConnectedVertice(const glm::vec2& vertice) const {
  for (const auto& chunk : _verticeToVerticeChunks) {
    if (SameCorner(chunk.StartingPosition, vertice) || SameCorner(chunk.EndingPosition, vertice)) {
      // A piece starting at the origin answers with the origin, even when asked for that start.
      // The origin is also the answer when no piece is found, so ContainsVertice is needed to tell
      // the cases apart. Otherwise the opposite end is returned: a piece from (1,0) to (3,0) gives
      // (1,0) when asked for (3,0).
      if (SameCorner(chunk.StartingPosition, glm::vec2(0.0f))) return glm::vec2(0.0f);
      return SameCorner(chunk.StartingPosition, vertice) ? chunk.EndingPosition : chunk.StartingPosition;
    }
  }
  return glm::vec2(0.0f);
}

bool HexPath::ContainsVertice(const glm::vec2& vertice) const {
  return std::any_of(_verticeToVerticeChunks.begin(), _verticeToVerticeChunks.end(), [&](const auto& chunk) {
    return SameCorner(chunk.StartingPosition, vertice) || SameCorner(chunk.EndingPosition, vertice);
  });
}

void HexPath::AddCapsuleChunk(const CapsuleChunk& capsuleChunk) {
  // Order matters here: clusters {A, B} and {B, A} are both kept.
  if (GetCapsuleChunk(capsuleChunk)) return;
  _capsuleChunks.push_back(std::make_shared<CapsuleChunk>(capsuleChunk));
}

void HexPath::AddCapsuleToChunk(const CapsuleChunk& capsuleChunk, const std::shared_ptr<GridNode>& capsule) {
  for (auto& chunk : _capsuleChunks) {
    if (SameSequence(*chunk, capsuleChunk) && !Holds(*chunk, capsule.get())) {
      chunk->push_back(capsule);
      return;
    }
  }
}

// The given list must not be _capsuleChunks itself, because the second loop erases from that
// vector while it walks the list. Clusters {A, B} and {C} become {A, B, C} at the end of the
// vector; a cell found in both is kept twice.
void HexPath::ConnectCapsuleChunks(const std::vector<std::shared_ptr<CapsuleChunk>>& chunksToConnect) {
  CapsuleChunk connected;
  for (const auto& chunk : chunksToConnect) connected.insert(connected.end(), chunk->begin(), chunk->end());
  for (const auto& chunk : chunksToConnect) {
    auto it = std::find(_capsuleChunks.begin(), _capsuleChunks.end(), chunk);
    if (it != _capsuleChunks.end()) _capsuleChunks.erase(it);
  }
  AddCapsuleChunk(connected);
}

std::shared_ptr<CapsuleChunk> HexPath::GetChunkContainingCapsule(const GridNode& capsule) const {
  for (const auto& chunk : _capsuleChunks)
    for (const auto& cell : *chunk)
      if (cell->X == capsule.X && cell->Y == capsule.Y) return chunk;
  return nullptr;
}

// The comparison has no tolerance, so pass a corner value copied from a cell rather than a
// recomputed one.
std::shared_ptr<CapsuleChunk> HexPath::GetCapsuleChunk(const glm::vec2& point) const {
  for (const auto& chunk : _capsuleChunks)
    for (const auto& cell : *chunk)
      for (const auto& vertex : cell->Vertices)
        if (vertex == point) return chunk;
  return nullptr;
}

std::shared_ptr<CapsuleChunk> HexPath::GetCapsuleChunk(const CapsuleChunk& capsuleChunk) const {
  for (const auto& chunk : _capsuleChunks)
    if (SameSequence(*chunk, capsuleChunk)) return chunk;
  return nullptr;
}

bool HexPath::ContainsCapsuleChunk(const CapsuleChunk& capsuleChunk) const {
  return GetCapsuleChunk(capsuleChunk) != nullptr;
}

std::shared_ptr<GridNode> HexPath::GetClosestCapsule(const GridNode& startingCapsule, const glm::vec3& startingPoint,
                                                     float& distance) const {
  distance = std::numeric_limits<float>::max();
  std::shared_ptr<GridNode> closest;
  const glm::vec2 point(startingPoint);
  for (const auto& chunk : _capsuleChunks) {
    if (Holds(*chunk, &startingCapsule)) continue;
    for (const auto& cell : *chunk) {
      // Strictly smaller columns only: from column 5, cells in columns 4 and below count. When
      // none does, the result is null and the distance stays at the largest float.
      if (cell->X >= startingCapsule.X) continue;
      for (const auto& vertex : cell->Vertices) {
        const float d = glm::distance(vertex, point);
        if (d < distance) {
          distance = d;
          closest = cell;
        }
      }
    }
  }
  return closest;
}

}  // namespace game::crafting
