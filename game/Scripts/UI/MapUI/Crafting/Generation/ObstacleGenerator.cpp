/*
 * Turns random cells into obstacles, one per round, choosing among those that meet the obstacle
 * conditions and have no side on the solution path. Each round first marks the cells that border
 * the path, then filters the whole board against those marks. If no cell is left, the shortage is
 * logged and the board is kept with fewer obstacles.
 */
#include "Scripts/UI/MapUI/Crafting/Generation/ObstacleGenerator.h"

#include <glm/geometric.hpp>

#include "engine/Log.h"

namespace game::crafting {

bool ObstacleGenerator::GenerateElement() {
  const int n = CountOf(_specialNodeData, NodeType::Obstacle);
  int placed = 0;
  while (placed < n) {
    if (!PlaceNextNode(placed)) {
      engine::Log::Warning("[ObstacleGenerator] - No valid position for a further obstacle; placed " +
                           std::to_string(placed) + " of " + std::to_string(n));
      break;
    }
  }
  return true;
}

bool ObstacleGenerator::PlaceNextNode(int& placedCount) {
  // Gathered again each round, because the conditions are checked against the board as it now
  // stands, with the last obstacle on it.
  std::vector<glm::ivec2> positions = GetValidPositions();
  if (positions.empty()) return false;
  _random.Shuffle(positions);
  DefineNode(positions.front().x, positions.front().y, NodeType::Obstacle);
  ++placedCount;
  return true;
}

std::vector<glm::ivec2> ObstacleGenerator::GetValidPositions() {
  // Worked out once per scan rather than once per cell, since it goes through every edge of the
  // path.
  const std::vector<bool> bordersPath = CellsBorderingPath();
  std::vector<glm::ivec2> positions;
  for (int x = 0; x < _grid->GetWidth(); ++x)
    for (int y = 0; y < _grid->GetHeight(); ++y)
      if (IsValidPlacement(glm::ivec2(x, y), bordersPath)) positions.emplace_back(x, y);
  return positions;
}

bool ObstacleGenerator::IsValidPlacement(const glm::ivec2& position, const std::vector<bool>& bordersPath) {
  // Must match the layout filled by CellsBorderingPath, column after column: with a height of 10,
  // cell (3, 4) is at 34.
  const auto index = static_cast<std::size_t>(position.x) * _grid->GetHeight() + position.y;
  return !bordersPath[index] && _obstacleConditions.IsValidPlacement(*_grid, position);
}

std::vector<bool> ObstacleGenerator::CellsBorderingPath() const {
  std::vector<bool> borders(static_cast<std::size_t>(_grid->GetWidth()) * _grid->GetHeight(), false);
  // Only the cells around a path edge can have it as a side.
  for (const auto& chunk : _path->GetVerticeToVerticeChunks())
    for (const auto& pathEdge : *chunk.Path) {
      // The edge's midpoint picks the small box of cells to compare; its bounds are inclusive.
      const Grid::CellBox box = _grid->CellsAround((pathEdge->Point1 + pathEdge->Point2) * 0.5f);
      for (int x = box.firstX; x <= box.lastX; ++x)
        for (int y = box.firstY; y <= box.lastY; ++y) {
          const auto index = static_cast<std::size_t>(x) * _grid->GetHeight() + y;
          // One shared side is enough, so a marked cell skips the comparison with further path
          // edges.
          if (borders[index]) continue;
          const GridNode& node = *_grid->GetValue(x, y);
          if (!node.MayTouch(pathEdge->Point1)) continue;
          for (const auto& edge : node.Edges)
            if (edge->Equals(*pathEdge)) {
              borders[index] = true;
              break;
            }
        }
    }
  return borders;
}

}  // namespace game::crafting
