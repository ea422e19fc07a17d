// The winnability check: it finds a winning trail where one exists, under the cursor's rules, and
// none where obstacles wall the End off; every handed-out board passes it.
#include <gtest/gtest.h>

#include "PlayTestBoard.h"
#include "Scripts/UI/MapUI/Crafting/CraftingMinigameGridInitializer.h"
#include "Scripts/UI/MapUI/Crafting/Solving/CraftingBoardSolver.h"
#include "engine/Log.h"

namespace {

using namespace crafting_test;

CraftingSolverResult SolveDrawn(const std::shared_ptr<Grid>& grid) {
  BoardViews views;
  CraftingMinigameVisualsInitializer{}.InitializeVisuals(grid, {}, views);
  return CraftingBoardSolver::Solve(grid, views);
}

std::shared_ptr<Grid> SmallBoard() {
  auto grid = MakeGrid(5, 3);
  Put(*grid, 0, 0, NodeType::Start);
  Put(*grid, 2, 1, NodeType::ChipTile);
  Put(*grid, 4, 2, NodeType::End);
  return grid;
}

TEST(BoardSolver, FindsATrailThatConnectsTheChipTileAndEntersTheEnd) {
  const CraftingSolverResult result = SolveDrawn(SmallBoard());
  EXPECT_TRUE(result.Winnable);
  EXPECT_GE(result.TrailLength, 6);
}

TEST(BoardSolver, LeadsTheTrailThroughACapsuleCluster) {
  auto grid = MakeGrid(7, 4);
  Put(*grid, 0, 0, NodeType::Start);
  for (int x = 3; x <= 5; ++x) Put(*grid, x, 1, NodeType::Capsule);
  Put(*grid, 6, 3, NodeType::End);
  EXPECT_TRUE(SolveDrawn(grid).Winnable);
}

TEST(BoardSolver, FindsNoWinWhenObstaclesWallTheEndOff) {
  auto grid = SmallBoard();
  Put(*grid, 3, 2, NodeType::Obstacle);
  Put(*grid, 4, 1, NodeType::Obstacle);
  EXPECT_FALSE(SolveDrawn(grid).Winnable);
}

TEST(BoardSolver, FindsNoWinWhenAResourceCannotBeReached) {
  auto grid = SmallBoard();
  Put(*grid, 4, 0, NodeType::ChipTile);  // in the corner, behind obstacles
  Put(*grid, 3, 0, NodeType::Obstacle);
  Put(*grid, 4, 1, NodeType::Obstacle);
  EXPECT_FALSE(SolveDrawn(grid).Winnable);
}

TEST(BoardSolver, TheSearchIsBounded) {
  auto grid = MakeGrid(27, 15);
  Put(*grid, 0, 0, NodeType::Start);
  Put(*grid, 26, 14, NodeType::End);
  Put(*grid, 25, 14, NodeType::Obstacle);
  Put(*grid, 26, 13, NodeType::Obstacle);
  const CraftingSolverResult result = SolveDrawn(grid);
  EXPECT_FALSE(result.Winnable);
  EXPECT_LE(result.Expansions, CraftingBoardSolver::DEFAULT_MAX_EXPANSIONS + 1);
}

class HandedOutBoards : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(HandedOutBoards, CanBeWon) {
  const auto board = CraftingMinigameGridInitializer{}.InitializeGrid(CraftingBoardSettings{}, GetParam());
  ASSERT_TRUE(board.has_value());
  EXPECT_TRUE(CraftingMinigameGridInitializer::IsWinnable(*board));
}

// The solver's winning play, swiped on the board as the screen would, wins.
TEST_P(HandedOutBoards, AreWonByTheSolversPlay) {
  engine::LogCapture log;
  const auto board = CraftingMinigameGridInitializer{}.InitializeGrid(CraftingBoardSettings{}, GetParam());
  ASSERT_TRUE(board.has_value());
  BoardViews solverViews;
  CraftingMinigameVisualsInitializer{}.InitializeVisuals(board->Board, board->SolutionEdges, solverViews);
  const CraftingSolverResult solved = CraftingBoardSolver::Solve(board->Board, solverViews);
  ASSERT_TRUE(solved.Winnable);
  PlayBoard play(board->Board, board->SolutionEdges);
  for (const CraftingSolverStep& step : solved.Steps)
    ASSERT_TRUE(step.Hop ? play.HopTo(step.Target) : play.MoveTo(step.Target)) << step.Target.x << ", " << step.Target.y;
  EXPECT_TRUE(play.handler->HasEnded());
  EXPECT_TRUE(log.Contains("[Crafting minigame movement handler] - Ended"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HandedOutBoards, ::testing::Values(1u, 2u, 18u, 29u, 81u, 93u, 108u, 500u, 777u, 4242u));

}  // namespace
