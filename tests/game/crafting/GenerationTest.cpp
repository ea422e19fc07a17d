// Board generation: growth, the chip-tile walk and its End, whole boards from fixed seeds (their
// rules and checksums), and the boards that cannot be made.
#include <string>
#include <ostream>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "CraftingTestBoards.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridEdgeFactory.h"
#include "Scripts/UI/MapUI/Crafting/CraftingMinigameGridInitializer.h"
#include "Scripts/UI/MapUI/Crafting/Generation/ChipTileGenerator.h"
#include "Scripts/UI/MapUI/Crafting/Generation/StartNodeGenerator.h"
#include "engine/Log.h"

namespace {

using namespace crafting_test;

// Checks board generation from its smallest step up to whole boards. A small subclass makes the
// protected growth step callable, and Walk runs the start and chip-tile generators in that order
// on one grid, one path and one scripted random source. The later tests go through
// CraftingMinigameGridInitializer with real seeds and look at the finished board, its path and its
// solution edges. They check the placement rules, compare checksums, and cover settings that are
// refused or cannot be fulfilled.
class GrowingGenerator : public NodeGeneratorBase {
 public:
  using NodeGeneratorBase::NodeGeneratorBase;
  // Lends the caller's grid to the base class, which works on _grid, and hands the result back.
  // Growth puts a new board in _grid, so pointers and references into the old one must not be used
  // afterwards. When growth is refused the caller keeps a board of the old size.
  bool Grow(std::shared_ptr<Grid>& grid) {
    _grid = grid;
    const bool grown = ChangeGridSize(true);
    grid = _grid;
    return grown;
  }

 protected:
  // Needed only to make the class concrete; the growth tests never run it.
  bool GenerateElement() override { return true; }
};

// Each step adds (4, 2), so six steps lead from 3x3 to 27x15. The seventh would be 31x17 and is
// refused with a log message, leaving the size as it was.
TEST(BoardGrowth, AddsFourColumnsAndTwoRowsUpTo27x15) {
  engine::LogCapture log;
  ScriptedRandom random;
  GrowingGenerator generator(glm::vec3(0.0f), {}, 300, random);
  auto grid = MakeGrid(3, 3);
  const std::pair<int, int> sizes[] = {{7, 5}, {11, 7}, {15, 9}, {19, 11}, {23, 13}, {27, 15}};
  for (const auto& [width, height] : sizes) {
    ASSERT_TRUE(generator.Grow(grid));
    EXPECT_EQ(grid->GetWidth(), width);
    EXPECT_EQ(grid->GetHeight(), height);
  }
  EXPECT_FALSE(generator.Grow(grid));
  EXPECT_EQ(grid->GetWidth(), 27);
  EXPECT_TRUE(log.Contains("Grid size limit reached. Cannot expand further."));
}

TEST(BoardGrowth, KeepsEveryCellsKindAndEdgeObjects) {
  ScriptedRandom random;
  GrowingGenerator generator(glm::vec3(0.0f), {}, 300, random);
  auto grid = MakeGrid(3, 3);
  Put(*grid, 2, 2, NodeType::ChipTile);
  auto& slot = At(*grid, 1, 1).Edges[3];
  slot = GridEdgeFactory{}.CreateNode(slot->Point1, slot->Point2, 3, EdgeType::OneWay);
  // False means that the edge leads to Point1. It differs from an unset direction, so a copy that
  // lost the value would be noticed below.
  slot->OneWayEdgeDirectionToPointTwo = false;
  // Copies the pointer, since slot is a reference into a cell of the old board, which Grow
  // replaces. The comparison below is by address: the same edge object must appear in the new
  // board.
  const auto oneWay = slot;
  // Fills the cache of (1, 1) on the old board, without which the last check of this test would
  // prove nothing.
  grid->SetNeighbours(1, 1);
  ASSERT_TRUE(generator.Grow(grid));
  EXPECT_EQ(At(*grid, 2, 2).NodeType, NodeType::ChipTile);
  EXPECT_EQ(At(*grid, 1, 1).Edges[3], oneWay);
  EXPECT_EQ(oneWay->OneWayEdgeDirectionToPointTwo, std::optional<bool>(false));
  EXPECT_EQ(At(*grid, 6, 4).NodeType, NodeType::Normal);
  EXPECT_FALSE(grid->HasCachedNeighbours(1, 1));  // a new board starts with an empty cache
}

// One run of the start and chip-tile generators with scripted draws, kept with its grid, path and
// result so that a test can look at all three. Both generators take the grid by reference, so
// after growth the member holds the larger board.
struct Walk {
  std::shared_ptr<Grid> grid = MakeGrid(3, 3);
  std::shared_ptr<HexPath> path = std::make_shared<HexPath>();
  bool completed = false;

  // A null board keeps the default 3x3 grid. The start generator must run first, because the walk
  // sets out from the cell and path it leaves behind.
  Walk(int chipTiles, std::deque<int> draws, int totalCost = 300, std::shared_ptr<Grid> board = nullptr) {
    if (board) grid = std::move(board);
    ScriptedRandom random(std::move(draws));
    const SpecialNodeData counts{{NodeType::ChipTile, chipTiles}};
    StartNodeGenerator start(glm::vec3(0.0f), counts, totalCost, random);
    ChipTileGenerator chipTiles_(glm::vec3(0.0f), counts, totalCost, random);
    start.GenerateElement(grid, path);
    completed = chipTiles_.GenerateElement(grid, path);
  }
  int Count(NodeType kind) const {
    int count = 0;
    for (int x = 0; x < grid->GetWidth(); ++x)
      for (int y = 0; y < grid->GetHeight(); ++y) count += At(*grid, x, y).NodeType == kind ? 1 : 0;
    return count;
  }
};

// The first tile stands at (2, 2) without a scripted step, then the draws are read in pairs of x
// and y: (1, 1) leads to (3, 3) and (2, 1) to (5, 4). Of the four counted tiles the last becomes
// the End, hence three tiles and four path pieces. The first piece costs 30, which is three normal
// edges of 10.
TEST(ChipTileWalk, FirstTileAtTwoTwoThenTheEndAtTheExactCost) {
  const Walk walk(4, {1, 1, 2, 1});
  ASSERT_TRUE(walk.completed);
  EXPECT_EQ(At(*walk.grid, 0, 0).NodeType, NodeType::Start);
  EXPECT_EQ(At(*walk.grid, 2, 2).NodeType, NodeType::ChipTile);
  EXPECT_EQ(At(*walk.grid, 3, 3).NodeType, NodeType::ChipTile);
  EXPECT_EQ(At(*walk.grid, 5, 4).NodeType, NodeType::ChipTile);
  EXPECT_EQ(walk.Count(NodeType::ChipTile), 3);
  EXPECT_EQ(walk.Count(NodeType::End), 1);
  const auto& pieces = walk.path->GetVerticeToVerticeChunks();
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0].StartingPosition, At(*walk.grid, 0, 0).Vertices[2]);
  EXPECT_EQ(pieces[0].TraversalCost, 30);
  // Compared with SameCorner and not by exact value, since a corner is computed separately by each
  // cell that touches it. A gap here would mean a path that cannot be walked in one go.
  for (std::size_t i = 1; i < pieces.size(); ++i)
    EXPECT_TRUE(HexPath::SameCorner(pieces[i].StartingPosition, pieces[i - 1].EndingPosition));
  EXPECT_EQ(walk.path->GetTotalTraversalCost(), 300);
}

TEST(ChipTileWalk, ATileDrawnOutsideTheBoardGrowsItFirst) {
  // The step (3, 2) from (2, 2) leads to (5, 4), outside a 3x3 board, so one growth to 7x5 has to
  // come before the tile is placed. Placing the End may need more room, which is why the width is
  // only bounded from below.
  const Walk walk(3, {3, 2});
  ASSERT_TRUE(walk.completed);
  EXPECT_GE(walk.grid->GetWidth(), 7);
  EXPECT_EQ(At(*walk.grid, 5, 4).NodeType, NodeType::ChipTile);
}

TEST(ChipTileWalk, CountsOfOneAndZero) {
  // A single counted tile is placed without an End, and a count of zero leaves the path empty.
  // Neither gives a playable board, and the settings check further down refuses both counts.
  const Walk one(1, {});
  EXPECT_EQ(one.Count(NodeType::ChipTile), 1);
  EXPECT_EQ(one.Count(NodeType::End), 0);
  const Walk none(0, {});
  EXPECT_EQ(none.Count(NodeType::ChipTile), 0);
  EXPECT_TRUE(none.path->GetVerticeToVerticeChunks().empty());
}

TEST(ChipTileWalk, AStepOutOfTheLargestBoardEndsTheWalkWithoutAnEnd) {
  engine::LogCapture log;
  // Starts at the largest size, so the first growth that is needed fails. Steps of 3 along x alone
  // would reach 2 + 9 * 3 = 29, beyond the last column 26, so twelve tiles cannot fit.
  const Walk walk(12, std::deque<int>(40, 3), 300, MakeGrid(27, 15));
  EXPECT_TRUE(log.Contains("Grid size limit reached. Cannot expand further."));
  EXPECT_EQ(walk.Count(NodeType::End), 0);
  EXPECT_EQ(walk.grid->GetWidth(), 27);
}

TEST(ChipTileWalk, WithoutAnExactEndTheBoardIsGivenUpAndNoTileIsReplaced) {
  engine::LogCapture log;
  // Normal edges cost 10 and one-way edges 0, so no path can add up to 305. The draws are those of
  // the successful walk above, which leaves the cost as the only difference.
  const Walk walk(4, {1, 1, 2, 1}, 305);
  EXPECT_FALSE(walk.completed);
  EXPECT_EQ(walk.Count(NodeType::ChipTile), 3);
  EXPECT_EQ(walk.Count(NodeType::End), 0);
}

// ---- Whole boards ----

CraftingBoardSettings Defaults() { return CraftingBoardSettings{}; }

int CountKind(const Grid& grid, NodeType kind) {
  int count = 0;
  for (int x = 0; x < grid.GetWidth(); ++x)
    for (int y = 0; y < grid.GetHeight(); ++y) count += At(grid, x, y).NodeType == kind ? 1 : 0;
  return count;
}

class GeneratedBoards : public ::testing::TestWithParam<std::uint32_t> {};

// Checks the rules that hold for a default board whatever its seed. Capsules and obstacles have
// only an upper limit, because a generator may run out of places, while the End, the three tiles
// and the cost of 300 must be exact.
TEST_P(GeneratedBoards, KeepEveryRuleOfTheGenerator) {
  const auto board = CraftingMinigameGridInitializer{}.InitializeGrid(Defaults(), GetParam());
  ASSERT_TRUE(board.has_value());
  const Grid& grid = *board->Board;
  EXPECT_EQ(At(grid, 0, 0).NodeType, NodeType::Start);
  EXPECT_EQ(CountKind(grid, NodeType::End), 1);
  EXPECT_EQ(CountKind(grid, NodeType::ChipTile), 3);
  EXPECT_EQ(board->Path->GetTotalTraversalCost(), 300);
  EXPECT_LE(CountKind(grid, NodeType::Capsule), 4);
  EXPECT_LE(CountKind(grid, NodeType::Obstacle), 4);

  // Collects each pair of edge index and direction found on the board. The set drops repeats, so
  // its size at the end is the number of different kinds of one-way edge.
  std::set<std::pair<int, bool>> oneWayKinds;
  std::vector<glm::ivec2> obstacles;
  for (int x = 0; x < grid.GetWidth(); ++x)
    for (int y = 0; y < grid.GetHeight(); ++y) {
      const GridNode& node = At(grid, x, y);
      for (const auto& edge : node.Edges) {
        if (edge->EdgeType != EdgeType::OneWay) continue;
        ASSERT_TRUE(edge->OneWayEdgeDirectionToPointTwo.has_value());
        const int i = edge->EdgeIndex;
        // Corners run clockwise from the upper left, so edges 0 and 1 lead right and edge 5 leads
        // up when followed to Point2. Edges 2, 3 and 4 lead up or right only towards Point1.
        // One-way edges therefore point right or up, and the two cells sharing a side agree on its
        // direction.
        EXPECT_EQ(*edge->OneWayEdgeDirectionToPointTwo, i == 0 || i == 1 || i == 5);
        oneWayKinds.insert({i, *edge->OneWayEdgeDirectionToPointTwo});
      }
      if (node.NodeType == NodeType::Capsule) {
        // Counts the capsule chunks that contain this cell. Zero would be a capsule outside the
        // chunks, and two would mean that chunks overlap.
        int holders = 0;
        for (const auto& chunk : board->Path->GetCapsuleChunks()) {
          EXPECT_LE(chunk->size(), 5u);
          for (const auto& cell : *chunk) holders += (cell->X == x && cell->Y == y) ? 1 : 0;
        }
        EXPECT_EQ(holders, 1) << "capsule " << x << ", " << y;
      }
      if (node.NodeType != NodeType::Obstacle) continue;
      obstacles.emplace_back(x, y);
      // Compares by position with Equals, because neighbouring cells hold separate edge objects
      // for the same side. A comparison of pointers would miss a solution edge that belongs to the
      // cell next door.
      for (const auto& edge : node.Edges)
        for (const auto& pathEdge : board->SolutionEdges) EXPECT_FALSE(edge->Equals(*pathEdge));
      bool besideResource = false;
      // The list starts with the cell itself, which does no harm here since an obstacle is not a
      // resource. It is not cut off at the border, so IsInside has to come before At.
      for (const glm::ivec3& n : Grid::GetNeighbourXYList(glm::ivec3(x, y, 0)))
        if (grid.IsInside(n.x, n.y)) {
          const NodeType kind = At(grid, n.x, n.y).NodeType;
          besideResource |= kind == NodeType::ChipTile || kind == NodeType::Capsule;
        }
      EXPECT_TRUE(besideResource) << "obstacle " << x << ", " << y;
    }
  EXPECT_LE(oneWayKinds.size(), 1u);  // one index and one direction for the whole board
  for (std::size_t i = 0; i < obstacles.size(); ++i)
    for (std::size_t j = i + 1; j < obstacles.size(); ++j)
      EXPECT_TRUE(std::abs(obstacles[i].x - obstacles[j].x) > 2 || std::abs(obstacles[i].y - obstacles[j].y) > 2);
}

// The upper end of Range is exclusive, so the seeds are 0 to 39.
INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedBoards, ::testing::Range(std::uint32_t{0}, std::uint32_t{40}));

struct ChecksumCase {
  std::uint32_t seed;
  std::uint64_t checksum;
};
// GoogleTest finds this by argument-dependent lookup and prints the seed in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ChecksumCase& c, std::ostream* out) { *out << "seed " << c.seed; }

class BoardChecksums : public ::testing::TestWithParam<ChecksumCase> {};

// A change anywhere in generation changes these.
TEST_P(BoardChecksums, AreThoseOfTheFixedSeeds) {
  const auto board = CraftingMinigameGridInitializer{}.InitializeGrid(Defaults(), GetParam().seed);
  ASSERT_TRUE(board.has_value());
  // The checksum goes through cells and solution edges in a fixed order, so it also changes when
  // the same edges are listed in another order.
  EXPECT_EQ(BoardChecksum(*board->Board, board->SolutionEdges), GetParam().checksum) << "seed " << GetParam().seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardChecksums,
                         ::testing::Values(ChecksumCase{1, 13215240936377518595ull}, ChecksumCase{2, 4621330298323198990ull},
                                           ChecksumCase{7, 7332737827191701864ull}, ChecksumCase{1234, 3895755227367443419ull}),
                         [](const auto& info) { return "seed_" + std::to_string(info.param.seed); });

// Uses two separate initializers, so a result that depended on anything left over from an earlier
// run would differ.
TEST(GeneratedBoard, IsTheSameForTheSameSeed) {
  const auto a = CraftingMinigameGridInitializer{}.InitializeGrid(Defaults(), 99);
  const auto b = CraftingMinigameGridInitializer{}.InitializeGrid(Defaults(), 99);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(BoardChecksum(*a->Board, a->SolutionEdges), BoardChecksum(*b->Board, b->SolutionEdges));
}

struct CountsCase {
  const char* name;
  int capsules, obstacles, oneWays;
};
void PrintTo(const CountsCase& c, std::ostream* out) { *out << c.name; }

class SparseCounts : public ::testing::TestWithParam<CountsCase> {};

TEST_P(SparseCounts, StillMakeABoard) {
  CraftingBoardSettings settings;
  settings.NodeCounts[NodeType::Capsule] = GetParam().capsules;
  settings.NodeCounts[NodeType::Obstacle] = GetParam().obstacles;
  settings.EdgeCounts[EdgeType::OneWay] = GetParam().oneWays;
  const auto board = CraftingMinigameGridInitializer{}.InitializeGrid(settings, 5);
  ASSERT_TRUE(board.has_value());
  EXPECT_EQ(CountKind(*board->Board, NodeType::End), 1);
  // Compares only whether there are any capsules, since fewer than the requested number may be
  // placed.
  EXPECT_EQ(CountKind(*board->Board, NodeType::Capsule) > 0, GetParam().capsules > 0);
  EXPECT_EQ(board->Path->GetTotalTraversalCost(), 300);
}

INSTANTIATE_TEST_SUITE_P(Counts, SparseCounts,
                         ::testing::Values(CountsCase{"no_capsules", 0, 4, 4}, CountsCase{"no_obstacles", 4, 0, 4},
                                           CountsCase{"no_one_ways", 4, 4, 0}, CountsCase{"many_obstacles", 4, 40, 40},
                                           CountsCase{"nothing_but_chip_tiles", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratedBoard, AnUnattainableCostEndsAfterTheBoundedRetriesAndSaysSo) {
  engine::LogCapture log;
  CraftingBoardSettings settings;
  // Costs add up in steps of 10, so 305 is never met and each attempt ends without an End. The
  // number of attempts is bounded, so the call returns an empty result instead of searching on.
  settings.TotalCost = 305;
  EXPECT_FALSE(CraftingMinigameGridInitializer{}.InitializeGrid(settings, 3).has_value());
  EXPECT_TRUE(log.Contains("[CraftingMinigameGridInitializer] - No complete board after 8 attempts from seed 3"));
}

struct SettingsCase {
  const char* name;
  // A plain function pointer is enough, as the lambdas in the table capture nothing.
  void (*change)(CraftingBoardSettings&);
};
void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class InvalidSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(InvalidSettings, AreRefusedBeforeGeneration) {
  engine::LogCapture log;
  CraftingBoardSettings settings;
  GetParam().change(settings);
  // The two results read in opposite ways: ValidateSettings holds a value when something is wrong,
  // InitializeGrid when a board was made.
  EXPECT_TRUE(CraftingMinigameGridInitializer::ValidateSettings(settings).has_value());
  EXPECT_FALSE(CraftingMinigameGridInitializer{}.InitializeGrid(settings, 1).has_value());
  EXPECT_TRUE(log.ContainsPart("[CraftingMinigameGridInitializer] - Cannot generate a board: "));
}

// Each case breaks one setting and leaves the others at their defaults. A missing key is refused
// although a count of zero is allowed for capsules, obstacles and one-way edges. A width of 31 is
// one growth step beyond the limit of 27.
INSTANTIATE_TEST_SUITE_P(
    Settings, InvalidSettings,
    ::testing::Values(SettingsCase{"one_chip_tile", [](CraftingBoardSettings& s) { s.NodeCounts[NodeType::ChipTile] = 1; }},
                      SettingsCase{"no_chip_tiles", [](CraftingBoardSettings& s) { s.NodeCounts[NodeType::ChipTile] = 0; }},
                      SettingsCase{"capsule_key_missing", [](CraftingBoardSettings& s) { s.NodeCounts.erase(NodeType::Capsule); }},
                      SettingsCase{"obstacle_key_missing", [](CraftingBoardSettings& s) { s.NodeCounts.erase(NodeType::Obstacle); }},
                      SettingsCase{"one_way_key_missing", [](CraftingBoardSettings& s) { s.EdgeCounts.clear(); }},
                      SettingsCase{"negative_count", [](CraftingBoardSettings& s) { s.NodeCounts[NodeType::Obstacle] = -1; }},
                      SettingsCase{"board_too_wide", [](CraftingBoardSettings& s) { s.Width = 31; }},
                      SettingsCase{"no_cell_size", [](CraftingBoardSettings& s) { s.CellSize = 0.0f; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(GeneratedBoard, MoreObstaclesAndOneWaysThanPlacesStopWithFewerAndSaySo) {
  engine::LogCapture log;
  CraftingBoardSettings settings;
  // Forty can never be placed. An obstacle must touch a chip tile or capsule, and two obstacles
  // beside the same one would be at most 2 apart in both axes, which the spacing rule forbids.
  // Three tiles and up to four capsules thus allow seven at most.
  settings.NodeCounts[NodeType::Obstacle] = 40;
  settings.EdgeCounts[EdgeType::OneWay] = 40;
  const auto board = CraftingMinigameGridInitializer{}.InitializeGrid(settings, 11);
  // Running out of places is not a failure: the board is still returned, and the shortfall is only
  // logged.
  ASSERT_TRUE(board.has_value());
  EXPECT_TRUE(log.ContainsPart("[ObstacleGenerator] - No valid position for a further obstacle; placed "));
  EXPECT_TRUE(log.ContainsPart("[OneWayGenerator] - No valid position for a further one-way edge; placed "));
  EXPECT_LT(CountKind(*board->Board, NodeType::Obstacle), 40);
}

}  // namespace
