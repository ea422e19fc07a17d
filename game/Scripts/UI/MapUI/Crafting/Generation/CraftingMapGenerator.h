#pragma once
// Runs the six generation steps on one board and one solution path: Start, chip tiles and the first
// End, capsules, one-way edges, the re-routing with the final End, obstacles. The result is the
// board (grown, perhaps) and the solution edges; nothing when a step gave the board up.
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "Scripts/UI/MapUI/Crafting/Generation/CapsuleGenerator.h"
#include "Scripts/UI/MapUI/Crafting/Generation/ChipTileGenerator.h"
#include "Scripts/UI/MapUI/Crafting/Generation/ObstacleGenerator.h"
#include "Scripts/UI/MapUI/Crafting/Generation/OneWayGenerator.h"
#include "Scripts/UI/MapUI/Crafting/Generation/ShortestPathRecalculator.h"
#include "Scripts/UI/MapUI/Crafting/Generation/StartNodeGenerator.h"

namespace game::crafting {

struct GeneratedBoard {
  std::shared_ptr<Grid> Board;
  EdgeList SolutionEdges;  // every piece's edges in path order, duplicates kept
  std::shared_ptr<HexPath> Path;
};

class CraftingMapGenerator {
 public:
  // boardOrigin: the board content's position, where a grown board puts cell (0, 0).
  CraftingMapGenerator(const glm::vec3& boardOrigin, std::shared_ptr<Grid> grid, const SpecialNodeData& specialNodeData,
                       const SpecialEdgeData& specialEdgeData, int totalCost, ICraftingRandom& random);

  std::optional<GeneratedBoard> DefineSpecialNodes();

 private:
  void CalculateDebugPath();

  StartNodeGenerator _startNodeGenerator;
  ChipTileGenerator _chipTileGenerator;
  CapsuleGenerator _capsuleGenerator;
  ObstacleGenerator _obstacleGenerator;
  OneWayGenerator _oneWayGenerator;
  ShortestPathRecalculator _shortestPathRecalculator;
  std::shared_ptr<Grid> _grid;
  std::shared_ptr<HexPath> _path;
  EdgeList _debugPath;
};

}  // namespace game::crafting
