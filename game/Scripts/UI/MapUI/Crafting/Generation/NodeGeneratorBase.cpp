/*
 * Gives the placing steps their shared tools: replacing a cell, growing the board and adding path
 * pieces. Growing builds a whole new grid and copies the old cells' types and edges into it, so
 * cell pointers taken before it refer to the old board. The path is not touched by growth; it
 * changes only when a calculated piece reaches its target.
 */
#include "Scripts/UI/MapUI/Crafting/Generation/NodeGeneratorBase.h"

#include "engine/Log.h"

namespace game::crafting {

void NodeGeneratorBase::DefineNode(int x, int y, NodeType nodeType) {
  _grid->SetValue(x, y, _gridNodeFactory.CreateNode(*_grid, x, y, nodeType));
}

// Tests the upper limits only, so callers must pass coordinates that are not negative.
bool NodeGeneratorBase::IsPositionInBounds(const glm::ivec2& position) const {
  return position.x < _grid->GetWidth() && position.y < _grid->GetHeight();
}

bool NodeGeneratorBase::IsInBounds(int width, int height) {
  return width <= MAX_GRID_WIDTH && height <= MAX_GRID_HEIGHT;
}

bool NodeGeneratorBase::ChangeGridSize(bool increase) {
  const int width = _grid->GetWidth() + (increase ? 4 : -4);
  const int height = _grid->GetHeight() + (increase ? 2 : -2);
  // Both limits are inclusive and must hold together: 24 x 12 grows to 28 x 14, but the next
  // growth to 32 x 16 is refused and the board stays as it is.
  if (!IsInBounds(width, height)) {
    engine::Log::Error("Grid size limit reached. Cannot expand further.");
    return false;
  }
  _grid = DefineNewGrid(width, height);
  return true;
}

std::shared_ptr<Grid> NodeGeneratorBase::DefineNewGrid(int width, int height) const {
  const GridNodeFactory& factory = _gridNodeFactory;
  const Grid& old = *_grid;
  // The callback reads the old grid while the new one is filled, so _grid must keep the old one
  // until this returns. Cells beyond the old size start as normal.
  return std::make_shared<Grid>(width, height, old.GetCellSize(), _boardOrigin,
                                [&factory, &old](const Grid& g, int x, int y) {
                                  if (!old.IsInside(x, y)) return factory.CreateNode(g, x, y, NodeType::Normal);
                                  const GridNode& kept = *old.GetValue(x, y);
                                  return factory.CreateNode(g, x, y, kept.NodeType, &kept.Edges);
                                });
}

CalculatedPath NodeGeneratorBase::CalculatePathFromNode(const glm::ivec2& current, const glm::ivec2& next,
                                                        bool capsule) {
  CalculatedPath calculated = _pathfinder.CalculatePath(*_grid, *_grid->GetValue(current.x, current.y),
                                                        *_grid->GetValue(next.x, next.y), capsule);
  if (calculated.Reached) _path->AddVerticeToVerticeChunk(calculated.Chunk);
  return calculated;
}

CalculatedPath NodeGeneratorBase::CalculatePathFromPosition(const glm::vec2& startPosition, const glm::ivec2& next,
                                                            bool justChecking, bool capsule) {
  CalculatedPath calculated = _pathfinder.CalculatePath(*_grid, startPosition, *_grid->GetValue(next.x, next.y), capsule);
  // A piece that falls short is still returned but leaves the path unchanged, so callers have to
  // look at Reached.
  if (!justChecking && calculated.Reached) _path->AddVerticeToVerticeChunk(calculated.Chunk);
  return calculated;
}

MeasuredPath NodeGeneratorBase::MeasurePathFromPosition(const glm::vec2& startPosition, const glm::ivec2& next) {
  // Appends nothing, which lets the End search try many cells against the same path.
  return _pathfinder.MeasurePath(*_grid, startPosition, *_grid->GetValue(next.x, next.y));
}

}  // namespace game::crafting
