/*
 * Passes one board and one path through a fixed sequence of steps, each building on what the
 * earlier ones left there. The steps share a single random source, so changing their order changes
 * the board that a seed gives. The first step that fails ends the run, and no board is returned.
 */
#include "Scripts/UI/MapUI/Crafting/Generation/CraftingMapGenerator.h"

namespace game::crafting {

CraftingMapGenerator::CraftingMapGenerator(const glm::vec3& boardOrigin, std::shared_ptr<Grid> grid,
                                           const SpecialNodeData& specialNodeData,
                                           const SpecialEdgeData& specialEdgeData, int totalCost,
                                           ICraftingRandom& random)
    : _startNodeGenerator(boardOrigin, specialNodeData, totalCost, random),
      _chipTileGenerator(boardOrigin, specialNodeData, totalCost, random),
      _capsuleGenerator(boardOrigin, specialNodeData, totalCost, random),
      _obstacleGenerator(boardOrigin, specialNodeData, totalCost, random),
      _oneWayGenerator(specialEdgeData, totalCost, random),
      _shortestPathRecalculator(boardOrigin, specialNodeData, totalCost, random),
      _grid(std::move(grid)),
      _path(std::make_shared<HexPath>()) {}

std::optional<GeneratedBoard> CraftingMapGenerator::DefineSpecialNodes() {
  // Obstacles come last because they must keep off the path's edges, which are settled only after
  // the re-routing.
  MinigameGeneratorBase* const steps[] = {&_startNodeGenerator, &_chipTileGenerator,        &_capsuleGenerator,
                                          &_oneWayGenerator,    &_shortestPathRecalculator, &_obstacleGenerator};
  for (MinigameGeneratorBase* step : steps)
    if (!step->GenerateElement(_grid, _path)) return std::nullopt;
  CalculateDebugPath();
  return GeneratedBoard{_grid, _debugPath, _path};
}

// Appends to _debugPath without clearing it, so one object serves one run.
void CraftingMapGenerator::CalculateDebugPath() {
  for (const auto& chunk : _path->GetVerticeToVerticeChunks())
    _debugPath.insert(_debugPath.end(), chunk.Path->begin(), chunk.Path->end());
}

}  // namespace game::crafting
