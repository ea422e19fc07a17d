/*
 * Turns board settings and a seed into a playable board, or nothing. InitializeGrid checks the
 * settings once, then loops: GenerateBoard builds a fresh grid and runs the generator on it,
 * IsComplete checks start and end, and IsWinnable has the solver try the result. A failed attempt
 * drops its board and moves on to the next seed, so attempts share no grid.
 */
#include "Scripts/UI/MapUI/Crafting/CraftingMinigameGridInitializer.h"

#include "Scripts/UI/MapUI/Crafting/Generation/CraftingRandom.h"
#include "Scripts/UI/MapUI/Crafting/Solving/CraftingBoardSolver.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/CraftingMinigameVisualsInitializer.h"
#include "engine/Log.h"

namespace game::crafting {

std::optional<std::string> CraftingMinigameGridInitializer::ValidateSettings(const CraftingBoardSettings& settings) {
  if (settings.Width < 1 || settings.Height < 1 || settings.Width > NodeGeneratorBase::MAX_GRID_WIDTH ||
      settings.Height > NodeGeneratorBase::MAX_GRID_HEIGHT)
    return "the board size " + std::to_string(settings.Width) + " x " + std::to_string(settings.Height) +
           " is outside 1 x 1 to 30 x 15";
  // The negated comparison also rejects NaN, which a test for CellSize <= 0 would let through.
  if (!(settings.CellSize > 0.0f)) return "the cell size must be positive";
  for (const NodeType kind : {NodeType::ChipTile, NodeType::Capsule, NodeType::Obstacle}) {
    const auto it = settings.NodeCounts.find(kind);
    if (it == settings.NodeCounts.end()) return "the node counts lack kind " + std::to_string(static_cast<int>(kind));
    if (it->second < 0) return "the node count of kind " + std::to_string(static_cast<int>(kind)) + " is negative";
  }
  // at() cannot throw here, because the loop above has already returned for a missing kind.
  if (settings.NodeCounts.at(NodeType::ChipTile) < MIN_CHIP_TILE_COUNT)
    return "the chip-tile count must be at least " + std::to_string(MIN_CHIP_TILE_COUNT);
  const auto oneWay = settings.EdgeCounts.find(EdgeType::OneWay);
  if (oneWay == settings.EdgeCounts.end()) return "the edge counts lack the one-way kind";
  if (oneWay->second < 0) return "the one-way edge count is negative";
  return std::nullopt;
}

std::optional<GeneratedBoard> CraftingMinigameGridInitializer::GenerateBoard(const CraftingBoardSettings& settings,
                                                                             std::uint32_t seed) const {
  // The callback captures a reference to this member, so it must not be called after the
  // initializer is gone.
  const GridNodeFactory& factory = _gridNodeFactory;
  auto grid = std::make_shared<Grid>(settings.Width, settings.Height, settings.CellSize, settings.Origin,
                                     [&factory](const Grid& g, int x, int y) {
                                       return factory.CreateNode(g, x, y, NodeType::Normal);
                                     });
  SeededCraftingRandom random(seed);
  CraftingMapGenerator generator(settings.Origin, std::move(grid), settings.NodeCounts, settings.EdgeCounts,
                                 settings.TotalCost, random);
  auto board = generator.DefineSpecialNodes();
  // A board without exactly one end, or whose cell (0, 0) is not the start, is treated like one
  // the generator gave up.
  if (board && !IsComplete(*board)) return std::nullopt;
  return board;
}

std::optional<GeneratedBoard> CraftingMinigameGridInitializer::InitializeGrid(const CraftingBoardSettings& settings,
                                                                              std::uint32_t seed) const {
  if (const auto invalid = ValidateSettings(settings)) {
    engine::Log::Error("[CraftingMinigameGridInitializer] - Cannot generate a board: " + *invalid);
    return std::nullopt;
  }
  for (int attempt = 0; attempt < MAX_GENERATION_ATTEMPTS; ++attempt) {
    // From seed 7 the eight attempts use 7 to 14. Unsigned addition wraps, so seed 4294967295 is
    // followed by 0.
    const std::uint32_t attemptSeed = seed + static_cast<std::uint32_t>(attempt);
    auto board = GenerateBoard(settings, attemptSeed);
    // Given-up attempts are not logged one by one, unlike boards that cannot be won.
    if (!board) continue;
    if (IsWinnable(*board)) return board;
    engine::Log::Warning("[CraftingMinigameGridInitializer] - The board of seed " + std::to_string(attemptSeed) +
                         " cannot be won; generating another");
  }
  engine::Log::Error("[CraftingMinigameGridInitializer] - No complete board after " +
                     std::to_string(MAX_GENERATION_ATTEMPTS) + " attempts from seed " + std::to_string(seed));
  return std::nullopt;
}

bool CraftingMinigameGridInitializer::IsWinnable(const GeneratedBoard& board) {
  // The solver takes the views as well as the board, so the board is drawn into temporary views
  // that are dropped on return; the screen fills its own later.
  BoardViews views;
  CraftingMinigameVisualsInitializer{}.InitializeVisuals(board.Board, board.SolutionEdges, views);
  return CraftingBoardSolver::Solve(board.Board, views).Winnable;
}

bool CraftingMinigameGridInitializer::IsComplete(const GeneratedBoard& board) {
  const Grid& grid = *board.Board;
  int ends = 0;
  for (int x = 0; x < grid.GetWidth(); ++x)
    for (int y = 0; y < grid.GetHeight(); ++y)
      if (grid.GetValue(x, y)->NodeType == NodeType::End) ++ends;
  // Reading (0, 0) relies on the board having a cell, which ValidateSettings ensures for
  // InitializeGrid.
  return ends == 1 && grid.GetValue(0, 0)->NodeType == NodeType::Start;
}

}  // namespace game::crafting
