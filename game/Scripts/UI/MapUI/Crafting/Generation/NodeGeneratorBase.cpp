#include "Scripts/UI/MapUI/Crafting/Generation/NodeGeneratorBase.h"

#include "engine/Log.h"

namespace game::crafting {

void NodeGeneratorBase::DefineNode(int x, int y, NodeType nodeType) {
  _grid->SetValue(x, y, _gridNodeFactory.CreateNode(*_grid, x, y, nodeType));
}

bool NodeGeneratorBase::IsPositionInBounds(const glm::ivec2& position) const {
  return position.x < _grid->GetWidth() && position.y < _grid->GetHeight();
}

bool NodeGeneratorBase::IsInBounds(int width, int height) {
  return width <= MAX_GRID_WIDTH && height <= MAX_GRID_HEIGHT;
}

bool NodeGeneratorBase::ChangeGridSize(bool increase) {
  const int width = _grid->GetWidth() + (increase ? 4 : -4);
  const int height = _grid->GetHeight() + (increase ? 2 : -2);
  if (!IsInBounds(width, height)) {
    engine::Log::Error("Grid size limit reached. Cannot expand further.");
    return false;
  }
  _grid = DefineNewGrid(width, height);
  return true;
}

std::shared_ptr<Grid> NodeGeneratorBase::DefineNewGrid(int width, int height) const {
  const GridNodeFactory& factory = _gridNodeFactory;
  auto grid = std::make_shared<Grid>(width, height, _grid->GetCellSize(), _boardOrigin,
                                     [&factory](const Grid& g, int x, int y) {
                                       return factory.CreateNode(g, x, y, NodeType::Normal);
                                     });
  for (int x = 0; x < grid->GetWidth(); ++x) {
    for (int y = 0; y < grid->GetHeight(); ++y) {
      if (!_grid->IsInside(x, y)) continue;
      const GridNode& old = *_grid->GetValue(x, y);
      auto cell = factory.CreateNode(*grid, x, y, old.NodeType);
      cell->SetEdges(old.Edges);
      grid->SetValue(x, y, std::move(cell));
    }
  }
  return grid;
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
  if (!justChecking && calculated.Reached) _path->AddVerticeToVerticeChunk(calculated.Chunk);
  return calculated;
}

}  // namespace game::crafting
