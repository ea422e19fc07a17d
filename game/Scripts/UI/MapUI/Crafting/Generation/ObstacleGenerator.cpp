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
  std::vector<glm::ivec2> positions = GetValidPositions();
  if (positions.empty()) return false;
  _random.Shuffle(positions);
  DefineNode(positions.front().x, positions.front().y, NodeType::Obstacle);
  ++placedCount;
  return true;
}

std::vector<glm::ivec2> ObstacleGenerator::GetValidPositions() {
  std::vector<glm::ivec2> positions;
  for (int x = 0; x < _grid->GetWidth(); ++x)
    for (int y = 0; y < _grid->GetHeight(); ++y)
      if (IsValidPlacement(glm::ivec2(x, y))) positions.emplace_back(x, y);
  return positions;
}

bool ObstacleGenerator::IsValidPlacement(const glm::ivec2& position) {
  return !BordersPath(*_grid->GetValue(position.x, position.y)) && _obstacleConditions.IsValidPlacement(*_grid, position);
}

bool ObstacleGenerator::BordersPath(const GridNode& node) const {
  // Only path edges near the cell can be one of its sides.
  const float reach = _grid->GetCellSize();
  const glm::vec2 centre(node.WorldPosition());
  for (const auto& chunk : _path->GetVerticeToVerticeChunks())
    for (const auto& pathEdge : *chunk.Path) {
      if (glm::distance(pathEdge->Point1, centre) > reach) continue;
      for (const auto& edge : node.Edges)
        if (edge->Equals(*pathEdge)) return true;
    }
  return false;
}

}  // namespace game::crafting
