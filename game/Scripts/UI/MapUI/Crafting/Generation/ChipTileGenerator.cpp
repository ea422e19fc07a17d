/*
 * Walks from cell (0, 0) by random steps, turning each accepted cell into a chip tile and
 * appending a path piece to it, then looks for an End whose piece costs exactly what is left of
 * the total. Each piece after the first starts at the corner where the last one ended, so the
 * pieces must be appended in walking order. The board grows whenever the walk or the End search
 * needs room.
 */
#include "Scripts/UI/MapUI/Crafting/Generation/ChipTileGenerator.h"

#include <algorithm>

#include "engine/Log.h"

namespace game::crafting {

bool ChipTileGenerator::GenerateElement() {
  const int n = CountOf(_specialNodeData, NodeType::ChipTile);
  glm::ivec2 current(0, 0);
  int placed = 0;
  int refused = 0;
  while (placed < n) {
    const glm::ivec2 next = GetNextPositionTowardsEnd(current);
    // One growth is enough: a step adds at most 3 columns and 2 rows, a growth 4 and 2. From x = 9
    // on 10 columns, a step to 12 fits into 14.
    if (!IsPositionInBounds(next) && !ChangeGridSize(true)) return true;  // the walk ends without an End
    bool accepted = false;
    if (_chipTileConditions.IsValidPlacement(*_grid, next)) {
      const CalculatedPath piece = _firstNode ? CalculatePathFromNode(current, next, false)
                                              : CalculatePathFromPosition(GetRelevantPoint(), next, false, false);
      _firstNode = false;
      // A walk that cannot reach the tile would leave the path broken there: draw another step.
      if (piece.Reached) {
        DefineNode(next.x, next.y, NodeType::ChipTile);
        current = next;
        ++placed;
        accepted = true;
      }
    }
    refused = accepted ? 0 : refused + 1;
    if (refused >= MAX_REFUSED_STEPS) {
      engine::Log::Warning("[ChipTileGenerator] - No chip tile could be placed from " + std::to_string(current.x) +
                           ", " + std::to_string(current.y));
      return false;
    }
    // With n = 3, the End is sought as soon as two tiles are placed.
    if (IsLastNode(n, placed)) return DefineEndNode(current);
  }
  return true;
}

glm::ivec2 ChipTileGenerator::GetNextPositionTowardsEnd(const glm::ivec2& current) {
  if (_firstNode) return current + glm::ivec2(2, 2);
  const int dx = _random.Range(1, 4);
  const int dy = _random.Range(1, 3);
  return current + glm::ivec2(dx, dy);
}

bool ChipTileGenerator::DefineEndNode(const glm::ivec2& current) {
  // Stays valid through the whole search, as neither measuring nor growing appends a piece. A
  // total of 20 with 14 already on the path leaves 6, and a cell whose piece costs 5 or 7 is
  // passed over.
  const int remaining = _totalCost - _path->GetTotalTraversalCost();
  glm::ivec2 best = current;
  bool found = TryFindEndPosition(current, remaining, best);
  while (!found && ChangeGridSize(true)) found = TryFindEndPosition(current, remaining, best);
  // Without an exact position the End would take the last chip tile's place: give this board up.
  if (!found) {
    engine::Log::Warning("[ChipTileGenerator] - No End position with the remaining cost " + std::to_string(remaining));
    return false;
  }
  // The search only measured the piece; it is calculated again here so that it joins the path.
  if (!CalculatePathFromPosition(GetRelevantPoint(), best, false, false).Reached) return false;
  DefineNode(best.x, best.y, NodeType::End);
  return true;
}

// Takes the first match, column by column from one cell before current, without a random draw.
// When nothing matches, best is left as it was.
bool ChipTileGenerator::TryFindEndPosition(const glm::ivec2& current, int remaining, glm::ivec2& best) {
  for (int x = std::max(current.x - 1, 0); x < _grid->GetWidth(); ++x) {
    for (int y = std::max(current.y - 1, 0); y < _grid->GetHeight(); ++y) {
      if (!_endNodeConditions.IsValidPlacement(*_grid, glm::ivec2(x, y))) continue;
      const MeasuredPath piece = MeasurePathFromPosition(GetRelevantPoint(), glm::ivec2(x, y));
      if (piece.Reached && piece.Cost == remaining) {
        best = glm::ivec2(x, y);
        return true;
      }
    }
  }
  return false;
}

}  // namespace game::crafting
