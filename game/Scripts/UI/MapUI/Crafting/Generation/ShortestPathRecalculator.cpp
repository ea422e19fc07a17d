/*
 * Rewires the solution path around the capsule clusters and then searches for a new End cell whose
 * distance uses up what is left of _totalCost. The order matters: clusters are linked first,
 * pieces with one-way edges are re-costed next, and the End comes last because the remaining cost
 * is read from the path as those steps left it. All steps work on the shared _path and _grid. A
 * false result from GenerateElement means that no new End was set.
 */
#include "Scripts/UI/MapUI/Crafting/Generation/ShortestPathRecalculator.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace game::crafting {

namespace {

// An empty chunk yields the int maximum and therefore sorts behind the others.
int SmallestColumn(const CapsuleChunk& chunk) {
  int smallest = std::numeric_limits<int>::max();
  for (const auto& cell : chunk) smallest = std::min(smallest, cell->X);
  return smallest;
}

}  // namespace

bool ShortestPathRecalculator::GenerateElement() {
  RecalculateCapsuleChanges();
  RecalculateOneWayPath();
  if (_path->GetVerticeToVerticeChunks().empty()) {
    engine::Log::Warning("[ShortestPathRecalculator] - The path has no piece to measure the End from");
    return false;
  }
  const auto chunk = _path->GetCapsuleChunk(GetRelevantPoint());
  // With no cluster to measure from, the first End's piece gives way and the End is measured again
  // from where that piece started.
  if (!chunk) _path->GetVerticeToVerticeChunks().pop_back();
  // False when the piece just dropped was the only one, since no starting point is then left for
  // the End.
  if (_path->GetVerticeToVerticeChunks().empty()) return false;
  return DefineEndBasedOnRemainingCost(chunk.get());
}

void ShortestPathRecalculator::RecalculateCapsuleChanges() {
  // Linking a cluster can change _path, so a later cluster is measured against what the earlier
  // ones left there.
  for (const auto& chunk : OrderCapsuleChunks(_path->GetCapsuleChunks())) RecalculatePathForChunk(*chunk);
}

// Sorts a copy, so the path's own list keeps its order. The sort is stable: clusters with smallest
// columns 5, 2, 5 come out as 2 and then the two 5s in their former order.
std::vector<std::shared_ptr<CapsuleChunk>> ShortestPathRecalculator::OrderCapsuleChunks(
    const std::vector<std::shared_ptr<CapsuleChunk>>& capsuleChunks) {
  std::vector<std::shared_ptr<CapsuleChunk>> ordered = capsuleChunks;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return SmallestColumn(*a) < SmallestColumn(*b); });
  return ordered;
}

void ShortestPathRecalculator::RecalculatePathForChunk(const CapsuleChunk& capsuleChunk) {
  float bestDistance = std::numeric_limits<float>::max();
  const GridNode* relevantCapsule = nullptr;
  const GridNode* relevantStartCapsule = nullptr;
  VerticeToVerticeChunk relevantPathChunk;
  bool isCapsulePath = false;
  for (const auto& capsule : capsuleChunk) {
    const glm::vec3 centre = _grid->GetWorldPosition(capsule->X, capsule->Y);
    float distance = 0.0f;
    const VerticeToVerticeChunk closest = _path->GetClosestChunkStartingPoint(centre, distance);
    if (closest.Capsule) {
      // The nearest piece belongs to a capsule here, so its own distance is set aside and the
      // distance to the closest capsule competes instead. If none is found, this cell offers no
      // link.
      float capsuleDistance = 0.0f;
      const auto found = _path->GetClosestCapsule(*capsule, centre, capsuleDistance);
      if (found && capsuleDistance < bestDistance) {
        bestDistance = capsuleDistance;
        relevantCapsule = capsule.get();
        relevantStartCapsule = found.get();
        isCapsulePath = true;
      }
    } else if (distance < bestDistance) {
      bestDistance = distance;
      relevantCapsule = capsule.get();
      relevantPathChunk = closest;
      isCapsulePath = false;
    }
  }
  // No candidate at all leaves the path as it was.
  if (relevantCapsule) HandleRelevantCapsule(isCapsulePath, relevantStartCapsule, *relevantCapsule, relevantPathChunk);
}

// relevantStartCapsule is read only when isCapsulePath is true, and relevantPathChunk only when it
// is false; the other one may hold a leftover from a candidate that lost.
void ShortestPathRecalculator::HandleRelevantCapsule(bool isCapsulePath, const GridNode* relevantStartCapsule,
                                                     const GridNode& relevantCapsule,
                                                     const VerticeToVerticeChunk& relevantPathChunk) {
  const glm::ivec2 capsule(relevantCapsule.X, relevantCapsule.Y);
  if (isCapsulePath) {
    CalculatePathFromNode(glm::ivec2(relevantStartCapsule->X, relevantStartCapsule->Y), capsule, true);
    return;
  }
  // The plain piece gives way only to a piece that does reach the capsule.
  const CalculatedPath piece = CalculatePathFromPosition(relevantPathChunk.StartingPosition, capsule, true, true);
  if (!piece.Reached) return;
  _path->RemoveVerticeToVerticeChunk(relevantPathChunk);
  _path->AddVerticeToVerticeChunk(piece.Chunk);
}

// Copies the affected pieces before re-costing, so the path's list is not walked while its costs
// are being updated. The End search depends on these new costs through GetTotalTraversalCost().
void ShortestPathRecalculator::RecalculateOneWayPath() {
  std::vector<VerticeToVerticeChunk> collected;
  for (const auto& chunk : _path->GetVerticeToVerticeChunks())
    for (const auto& edge : *chunk.Path)
      if (edge->EdgeType == EdgeType::OneWay) collected.push_back(chunk);
  for (const auto& chunk : collected) _path->RecalculateChunkCost(chunk);
}

// The old End is cleared before the search, and the new cell becomes the End only after a piece
// has reached it. A false result therefore leaves the board without an End.
bool ShortestPathRecalculator::DefineEndBasedOnRemainingCost(const CapsuleChunk* capsuleChunk) {
  DeleteOldEndNode();
  glm::ivec2 position(0);
  glm::vec2 startingPosition(0.0f);
  // Without a position the End would replace the Start cell: give this board up instead.
  if (!FindBestEndPosition(capsuleChunk, position, startingPosition)) {
    engine::Log::Warning("[ShortestPathRecalculator] - No End position with the remaining cost");
    return false;
  }
  if (!CalculatePathFromPosition(startingPosition, position, false, false).Reached) return false;
  DefineNode(position.x, position.y, NodeType::End);
  return true;
}

void ShortestPathRecalculator::DeleteOldEndNode() {
  for (int x = 0; x < _grid->GetWidth(); ++x)
    for (int y = 0; y < _grid->GetHeight(); ++y) {
      GridNode& node = *_grid->GetValue(x, y);
      if (node.NodeType == NodeType::End) node.NodeType = NodeType::Normal;
    }
}

// Repeats the whole search after each successful ChangeGridSize(true) and gives up once that call
// returns false.
bool ShortestPathRecalculator::FindBestEndPosition(const CapsuleChunk* capsuleChunk, glm::ivec2& position,
                                                   glm::vec2& startingPosition) {
  bool found = TryFindValidEndPosition(capsuleChunk, position, startingPosition);
  while (!found && ChangeGridSize(true)) found = TryFindValidEndPosition(capsuleChunk, position, startingPosition);
  return found;
}

// Takes the first cell that passes both checks, going column by column to the right of the
// relevant point. position is written only on success.
bool ShortestPathRecalculator::TryFindValidEndPosition(const CapsuleChunk* capsuleChunk, glm::ivec2& position,
                                                       glm::vec2& startingPosition) {
  const glm::vec2 relevant = GetRelevantPoint();
  const glm::ivec2 q = _grid->GetXY(glm::vec3(relevant, 0.0f));
  for (int x = q.x + 1; x < _grid->GetWidth(); ++x) {
    // Rows start one below the relevant cell's index but not under 0: from cell (3, 0) the search
    // begins at (4, 0), from (3, 2) at (4, 1).
    for (int y = std::max(q.y - 1, 0); y < _grid->GetHeight(); ++y) {
      const glm::ivec2 candidate(x, y);
      if (!_endNodeConditions.IsValidPlacement(*_grid, candidate)) continue;
      if (!IsValidPosition(capsuleChunk, candidate, startingPosition)) continue;
      position = candidate;
      return true;
    }
  }
  return false;
}

// The End fits when the cheapest way to it from the possible starts costs exactly the remaining
// amount. With 6 remaining, costs of 8, 6 and 7 are accepted, while 8, 6 and 5 are rejected
// because the End could be reached too cheaply. startingPosition may already be overwritten when
// the result is false, so it counts only on true.
bool ShortestPathRecalculator::IsValidPosition(const CapsuleChunk* capsuleChunk, const glm::ivec2& potentialEnd,
                                               glm::vec2& startingPosition) {
  // With a total of 20 and 14 already spent on the path, 6 remain for the last piece.
  const int remaining = _totalCost - _path->GetTotalTraversalCost();
  const GridNode& end = *_grid->GetValue(potentialEnd.x, potentialEnd.y);
  std::vector<glm::vec2> starts;
  // Any capsule of the cluster may be the exit, so each contributes its point closest to the
  // candidate.
  if (capsuleChunk) {
    for (const auto& capsule : *capsuleChunk) starts.push_back(Pathfinder::GetClosestPoints(*capsule, end).first);
  } else {
    starts.push_back(GetRelevantPoint());
  }
  bool matched = false;
  for (const glm::vec2& start : starts) {
    const MeasuredPath piece = MeasurePathFromPosition(start, potentialEnd);
    // A walk that stops short tells nothing about the cost: the position is not trusted.
    if (!piece.Reached || piece.Cost < remaining) return false;
    if (piece.Cost == remaining) {
      // The loop goes on after a match, because a later start could still be cheaper. Among equal
      // matches the last start is kept.
      matched = true;
      startingPosition = start;
    }
  }
  return matched;
}

}  // namespace game::crafting
