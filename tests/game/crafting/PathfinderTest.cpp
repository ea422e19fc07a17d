// The greedy walk and the solution path's container.
#include <string>
#include <ostream>
#include <gtest/gtest.h>

#include <limits>

#include <glm/geometric.hpp>

#include "CraftingTestBoards.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridEdgeFactory.h"
#include "Scripts/UI/MapUI/Crafting/Path/Pathfinder.h"

namespace {

using namespace crafting_test;

// The middles are (0, 0) and (200, 150), so the facing corners are (50, 25) and (150, 125). They
// differ by 100 on both axes, and the root of 20000 is 141.42.
TEST(Pathfinder, ClosestCornersOfTwoCells) {
  const auto grid = MakeGrid(3, 3);
  const auto [from, to] = Pathfinder::GetClosestPoints(At(*grid, 0, 0), At(*grid, 2, 2));
  EXPECT_EQ(from, At(*grid, 0, 0).Vertices[2]);
  EXPECT_EQ(to, At(*grid, 2, 2).Vertices[5]);
  EXPECT_NEAR(glm::distance(from, to), 141.42f, 0.01f);
  EXPECT_EQ(Pathfinder::GetClosestPoint(At(*grid, 0, 0).Vertices[2], At(*grid, 2, 2)), At(*grid, 2, 2).Vertices[5]);
}

// The walk runs (50, 25), (100, 50), (100, 100), (150, 125). The edges are compared as objects,
// not by their points, so this also pins which cell's edge is taken for each segment. Three normal
// edges of cost 10 make 30.
TEST(Pathfinder, WalksFromStartToTheFirstChipTileOverThreeEdges) {
  const auto grid = MakeGrid(3, 3);
  const CalculatedPath walk = Pathfinder{}.CalculatePath(*grid, At(*grid, 0, 0), At(*grid, 2, 2), false);
  ASSERT_TRUE(walk.Reached);
  const EdgeList& edges = *walk.Chunk.Path;
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_EQ(edges[0], At(*grid, 1, 0).Edges[0]);
  EXPECT_EQ(edges[1], At(*grid, 0, 1).Edges[2]);
  EXPECT_EQ(edges[2], At(*grid, 1, 1).Edges[0]);
  EXPECT_EQ(walk.Chunk.TraversalCost, 30);
  EXPECT_EQ(walk.Chunk.StartingPosition, At(*grid, 0, 0).Vertices[2]);
  EXPECT_EQ(walk.Chunk.EndingPosition, At(*grid, 2, 2).Vertices[5]);
  EXPECT_FALSE(walk.Chunk.Capsule);
}

// Neighbouring cells hold separate objects for a shared side. The walk goes from (150, 175) over
// (200, 200) to (250, 175). Its first edge must be the neighbour's object, while the second is
// checked with Equals, which leaves open whose object it is.
TEST(Pathfinder, AroundAnInnerCellUsesTheNeighboursEdgeObjects) {
  const auto grid = MakeGrid(5, 5);
  const GridNode& cell = At(*grid, 2, 2);
  const FoundPath walk = Pathfinder{}.FindPath(*grid, grid->GetValue(2, 2).get(), cell.Vertices[0], cell.Vertices[2]);
  ASSERT_TRUE(walk.Reached);
  ASSERT_EQ(walk.Edges->size(), 2u);
  EXPECT_EQ((*walk.Edges)[0], At(*grid, 1, 3).Edges[3]);  // the upper-left neighbour's copy of edge 0
  EXPECT_TRUE((*walk.Edges)[1]->Equals(*cell.Edges[1]));
  EXPECT_EQ(Pathfinder::CalculateCost(*walk.Edges), 20);
}

// Corner 5 of (0, 0) is (-50, -25), on the outer rim of the board. The edge list is still created,
// only empty, so callers can read it after a failed walk.
TEST(Pathfinder, FromACornerNoOtherCellSharesThereIsNoStep) {
  const auto grid = MakeGrid(3, 3);
  const GridNode& corner = At(*grid, 0, 0);
  const FoundPath walk = Pathfinder{}.FindPath(*grid, grid->GetValue(0, 0).get(), corner.Vertices[5], corner.Vertices[2]);
  EXPECT_TRUE(walk.Edges->empty());
  EXPECT_FALSE(walk.Reached);
}

struct OneWayCostCase {
  const char* name;
  // Which cell's object is replaced matters: side 0 of (1, 0) and side 3 of (0, 1) are the same
  // segment from (50, 25) to (100, 50), but the walk takes only the first.
  int x, y, index;  // the cell whose object of the first segment becomes one-way
  int expectedCost;
};
void PrintTo(const OneWayCostCase& c, std::ostream* out) { *out << c.name; }

class WalkCost : public ::testing::TestWithParam<OneWayCostCase> {};

// A one-way edge adds 0 where a normal one adds 10. Replacing the object the walk uses gives 0 +
// 10 + 10 = 20; replacing the other cell's object leaves 30.
TEST_P(WalkCost, CountsTheObjectItWalksThrough) {
  const auto& c = GetParam();
  const auto grid = MakeGrid(3, 3);
  auto& slot = At(*grid, c.x, c.y).Edges[c.index];
  slot = GridEdgeFactory{}.CreateNode(slot->Point1, slot->Point2, c.index, EdgeType::OneWay);
  slot->OneWayEdgeDirectionToPointTwo = false;  // the walk ignores directions
  EXPECT_EQ(Pathfinder{}.CalculatePath(*grid, At(*grid, 0, 0), At(*grid, 2, 2), false).Chunk.TraversalCost,
            c.expectedCost);
}

INSTANTIATE_TEST_SUITE_P(Segments, WalkCost,
                         ::testing::Values(OneWayCostCase{"through_the_one_way_object", 1, 0, 0, 20},
                                           OneWayCostCase{"through_the_other_cells_normal_object", 0, 1, 3, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// The start is (100, 100) and the target is corner 4 of (0, 4), (0, 250), about 180.3 away against
// 182.0 for (50, 275). The greedy walk does not get there, and the edges gathered until it gives
// up are still returned.
TEST(Pathfinder, AWalkGoingRoundInCirclesIsEndedAndNotReached) {
  const auto grid = MakeGrid(27, 15);
  const glm::vec2 start = At(*grid, 0, 1).Vertices[2];
  const glm::vec2 target = Pathfinder::GetClosestPoint(start, At(*grid, 0, 4));
  const FoundPath walk = Pathfinder{}.FindPath(*grid, grid->GetValue(0, 1).get(), start, target);
  EXPECT_FALSE(walk.Reached);
  EXPECT_FALSE(walk.Edges->empty());
  EXPECT_EQ(walk.Edges->size(), 4u);  // back on a cell and corner it stood on
}

TEST(Pathfinder, EveryWalkOnTheLargestBoardEndsAndAReachedOneEndsOnItsTarget) {
  const auto grid = MakeGrid(27, 15);
  int unreached = 0;
  // Even columns, even rows and every second corner give 14 * 8 * 3 = 336 walks. The remainders
  // scatter the targets over the board: from (4, 4) the walk heads for (28 % 27, 20 % 15) = (1,
  // 5).
  for (int x = 0; x < 27; x += 2)
    for (int y = 0; y < 15; y += 2)
      for (int corner = 0; corner < 6; corner += 2) {
        const glm::vec2 start = At(*grid, x, y).Vertices[corner];
        const CalculatedPath walk = Pathfinder{}.CalculatePath(*grid, start, At(*grid, (x * 7) % 27, (y * 5) % 15), false);
        if (!walk.Reached) {
          ++unreached;
          continue;
        }
        const HexEdge& last = *walk.Chunk.Path->back();
        EXPECT_TRUE(last.HasPoint(walk.Chunk.EndingPosition));
      }
  // Without an unreached walk in the sample, the giving-up branch would go untested and the loop
  // would prove less than it seems to.
  EXPECT_GT(unreached, 0);
}

TEST(HexPath, RecalculatesAPiecesCostFromItsEdgesAsTheyAreNow) {
  const auto grid = MakeGrid(3, 3);
  HexPath path;
  const CalculatedPath walk = Pathfinder{}.CalculatePath(*grid, At(*grid, 0, 0), At(*grid, 2, 2), false);
  path.AddVerticeToVerticeChunk(walk.Chunk);
  (*walk.Chunk.Path)[1]->TraversalCost = 0;
  // A piece stores its cost when it is made. Setting an edge to 0 leaves the total at 30 until the
  // piece is recalculated, which then gives 10 + 0 + 10 = 20.
  EXPECT_EQ(path.GetTotalTraversalCost(), 30);
  path.RecalculateChunkCost(walk.Chunk);
  EXPECT_EQ(path.GetTotalTraversalCost(), 20);
  VerticeToVerticeChunk stranger = walk.Chunk;
  // Shifting the start by 1 is enough for the piece to match none in the path. If replacing took
  // it by mistake the total would become 99, and a mistaken removal would drop it to 0.
  stranger.StartingPosition += glm::vec2(1.0f, 0.0f);
  stranger.TraversalCost = 99;
  path.ReplaceVerticeToVerticeChunk(stranger);
  path.RemoveVerticeToVerticeChunk(stranger);
  EXPECT_EQ(path.GetTotalTraversalCost(), 20);
}

// The distance starts at 0 so that the test sees it being overwritten. The largest float tells the
// caller that no piece was found, and the piece's Path is null and must not be followed.
TEST(HexPath, ClosestPieceStartOfAnEmptyPathIsTheEmptyPiece) {
  HexPath path;
  float distance = 0.0f;
  const VerticeToVerticeChunk piece = path.GetClosestChunkStartingPoint(glm::vec3(5.0f), distance);
  EXPECT_EQ(distance, std::numeric_limits<float>::max());
  EXPECT_EQ(piece.Path, nullptr);
  EXPECT_EQ(piece.TraversalCost, 0);
}

// Order is part of a cluster's identity: {a, b} is stored once, and {b, a} counts as another. Both
// hold the same capsules, so the lookups must return the one added first. Joining them keeps
// repeated capsules, hence 2 + 2 = 4.
TEST(HexPath, CapsuleClustersAreKeptOncePerSequence) {
  const auto grid = MakeGrid(5, 5);
  HexPath path;
  const auto a = grid->GetValue(3, 1);
  const auto b = grid->GetValue(3, 2);
  path.AddCapsuleChunk({a, b});
  path.AddCapsuleChunk({a, b});
  EXPECT_EQ(path.GetCapsuleChunks().size(), 1u);
  path.AddCapsuleChunk({b, a});
  EXPECT_EQ(path.GetCapsuleChunks().size(), 2u);
  EXPECT_EQ(path.GetChunkContainingCapsule(At(*grid, 3, 2)), path.GetCapsuleChunks()[0]);
  EXPECT_EQ(path.GetCapsuleChunk(At(*grid, 3, 1).Vertices[4]), path.GetCapsuleChunks()[0]);
  path.ConnectCapsuleChunks({path.GetCapsuleChunks()[0], path.GetCapsuleChunks()[1]});
  ASSERT_EQ(path.GetCapsuleChunks().size(), 1u);
  EXPECT_EQ(path.GetCapsuleChunks()[0]->size(), 4u);
}

// The first three clusters are refused for different reasons, so the result is null with the
// largest float as distance. Among the two added later, (2, 3) wins: its corner (300, 200) is
// about 206 from (500, 150), while the nearest corner of (1, 2) is about 351 away.
TEST(HexPath, ClosestCapsuleLooksOnlyLeftAndOutsideTheStartingCluster) {
  const auto grid = MakeGrid(8, 5);
  HexPath path;
  path.AddCapsuleChunk({grid->GetValue(4, 2), grid->GetValue(5, 2)});  // the starting capsule's own
  path.AddCapsuleChunk({grid->GetValue(6, 2)});                         // right of it
  path.AddCapsuleChunk({grid->GetValue(5, 0)});                         // same column
  float distance = 0.0f;
  const glm::vec3 from = grid->GetWorldPosition(5, 2);
  EXPECT_EQ(path.GetClosestCapsule(At(*grid, 5, 2), from, distance), nullptr);
  EXPECT_EQ(distance, std::numeric_limits<float>::max());
  path.AddCapsuleChunk({grid->GetValue(1, 2)});
  path.AddCapsuleChunk({grid->GetValue(2, 3)});
  EXPECT_EQ(path.GetClosestCapsule(At(*grid, 5, 2), from, distance), grid->GetValue(2, 3));
  // The distance runs to the capsule's nearest corner, not to its middle, which would be about 261
  // away.
  EXPECT_NEAR(distance, glm::distance(glm::vec2(from), At(*grid, 2, 3).Vertices[3]), 1e-3f);
}

}  // namespace
