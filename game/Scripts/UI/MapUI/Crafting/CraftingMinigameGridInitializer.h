#pragma once
// Builds a crafting board: a board of Normal cells handed to the map generator. A board the
// generator gives up on, or one that cannot be won, is generated anew from the next seed, a bounded
// number of times; after that the failure is logged and nothing is handed out.
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/GridNodeFactory.h"
#include "Scripts/UI/MapUI/Crafting/Generation/CraftingMapGenerator.h"

namespace game::crafting {

struct CraftingBoardSettings {
  int Width = 3;
  int Height = 3;
  float CellSize = 100.0f;
  glm::vec3 Origin{0.0f};  // the board content's position: the centre of cell (0, 0)
  SpecialNodeData NodeCounts{{NodeType::ChipTile, 4}, {NodeType::Capsule, 4}, {NodeType::Obstacle, 4}};
  SpecialEdgeData EdgeCounts{{EdgeType::OneWay, 4}};
  int TotalCost = 300;
};

class CraftingMinigameGridInitializer {
 public:
  static constexpr int MAX_GENERATION_ATTEMPTS = 8;
  static constexpr int MIN_CHIP_TILE_COUNT = 2;

  // The reason the settings cannot make a board, or nothing when they can.
  static std::optional<std::string> ValidateSettings(const CraftingBoardSettings& settings);

  // One attempt from one seed: the generated board, or nothing when the generator gave it up.
  std::optional<GeneratedBoard> GenerateBoard(const CraftingBoardSettings& settings, std::uint32_t seed) const;
  // Whether the board, drawn as the screen draws it, can be won.
  static bool IsWinnable(const GeneratedBoard& board);
  // Attempts from seed, seed + 1, ... until a board is complete and can be won; nothing (logged)
  // when none is.
  std::optional<GeneratedBoard> InitializeGrid(const CraftingBoardSettings& settings, std::uint32_t seed) const;

 private:
  static bool IsComplete(const GeneratedBoard& board);

  GridNodeFactory _gridNodeFactory;
};

}  // namespace game::crafting
