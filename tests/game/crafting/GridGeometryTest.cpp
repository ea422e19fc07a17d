// The board's geometry: cell centres, shared corners, neighbour lists and their cache, the nearest
// cell of a world position, edge equality and the traversal rules of edges.
#include <string>
#include <ostream>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "CraftingTestBoards.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridEdgeFactory.h"
#include "engine/Log.h"

namespace {

using namespace crafting_test;

// Pins down the geometry on which generation and movement build, mostly with tables of cases on
// small grids. It starts with cell centres, goes on to the corners and sides derived from them,
// then to neighbour lists and the search for the nearest cell. The edge tests cover equality,
// one-way direction and blocking by obstacles. Cells store absolute positions and cache pointers
// to their neighbours, so the tests fill the cache explicitly where a result depends on it.
struct CentreCase {
  const char* name;
  int x, y;
  glm::vec2 expected;  // in cells, from the origin
};
void PrintTo(const CentreCase& c, std::ostream* out) { *out << c.name; }

class CellCentre : public ::testing::TestWithParam<CentreCase> {};

// A centre is the origin plus x cells, plus half a cell in an odd row, and 0.75 cells per row
// upwards. For (0, 1) this gives 10 + 50 = 60 and 20 + 75 = 95. The origin is not zero, so leaving
// it out would be noticed.
TEST_P(CellCentre, LiesWhereTheOffsetRowsPutIt) {
  const auto& c = GetParam();
  const auto grid = MakeGrid(3, 3, 100.0f, glm::vec3(10.0f, 20.0f, 0.0f));
  const glm::vec3 centre = grid->GetWorldPosition(c.x, c.y);
  EXPECT_FLOAT_EQ(centre.x, 10.0f + 100.0f * c.expected.x);
  EXPECT_FLOAT_EQ(centre.y, 20.0f + 100.0f * c.expected.y);
  EXPECT_FLOAT_EQ(centre.z, 0.0f);
}

// The last case fixes the behaviour below the board: row -1 is odd but gets no half-cell shift, so
// (1, -1) lies at 1.0 cells where (1, 1) lies at 1.5.
INSTANTIATE_TEST_SUITE_P(Cells, CellCentre,
                         ::testing::Values(CentreCase{"origin", 0, 0, {0.0f, 0.0f}},
                                           CentreCase{"odd_row_shifted", 0, 1, {0.5f, 0.75f}},
                                           CentreCase{"odd_row_second", 1, 1, {1.5f, 0.75f}},
                                           CentreCase{"even_row", 2, 2, {2.0f, 1.5f}},
                                           CentreCase{"negative_odd_row_not_shifted", 1, -1, {1.0f, -0.75f}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SharedCorner {
  const char* name;
  int x1, y1, corner1, x2, y2, corner2;
};
void PrintTo(const SharedCorner& c, std::ostream* out) { *out << c.name; }

class Corners : public ::testing::TestWithParam<SharedCorner> {};

// Each cell computes its corners from its own centre, so shared ones are compared with a
// tolerance. Corner 2 of (0, 0) is (50, 25). It is also corner 4 of (0, 1), 50 below the centre
// (50, 75), and corner 0 of (1, 0), so three cells meet there.
TEST_P(Corners, AreSharedByTheCellsAroundThem) {
  const auto& c = GetParam();
  const auto grid = MakeGrid(3, 3);
  const glm::vec2 a = At(*grid, c.x1, c.y1).Vertices[c.corner1];
  const glm::vec2 b = At(*grid, c.x2, c.y2).Vertices[c.corner2];
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cells, Corners,
                         ::testing::Values(SharedCorner{"top_of_0_0_is_5_of_0_1", 0, 0, 1, 0, 1, 5},
                                           SharedCorner{"corner2_of_0_0_is_4_of_0_1", 0, 0, 2, 0, 1, 4},
                                           SharedCorner{"corner2_of_0_0_is_0_of_1_0", 0, 0, 2, 1, 0, 0},
                                           SharedCorner{"corner3_of_0_0_is_5_of_1_0", 0, 0, 3, 1, 0, 5},
                                           SharedCorner{"top_of_1_1_is_3_of_1_2", 1, 1, 1, 1, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridNode, SidesRunFromCornerToNextCornerAndMatchTheNeighboursOppositeSide) {
  const auto grid = MakeGrid(3, 3);
  const GridNode& cell = At(*grid, 1, 1);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(cell.Edges[i]->EdgeIndex, i);
    EXPECT_EQ(cell.Edges[i]->Point1, cell.Vertices[i]);
    // The remainder closes the ring: edge 5 runs from corner 5 back to corner 0.
    EXPECT_EQ(cell.Edges[i]->Point2, cell.Vertices[(i + 1) % 6]);
  }
  // Right neighbour (2, 1): its edge 5 is the segment of (1, 1)'s edge 2; upper-right (2, 2): edge 4 is 1.
  EXPECT_TRUE(cell.Edges[2]->Equals(*At(*grid, 2, 1).Edges[5]));
  EXPECT_TRUE(cell.Edges[1]->Equals(*At(*grid, 2, 2).Edges[4]));
  // The shared side exists twice, once in each cell. Changing the kind or direction of one object
  // leaves the other as it was, and code that looks for a side must compare with Equals.
  EXPECT_NE(cell.Edges[2].get(), At(*grid, 2, 1).Edges[5].get());
  // The hexagon is not regular. Edge 2 is vertical, from 25 above the centre to 25 below it, so it
  // is 50 long. The slanted edge 0 spans 50 across and 25 up, which gives about 55.9.
  EXPECT_FLOAT_EQ(glm::distance(cell.Edges[2]->Point1, cell.Edges[2]->Point2), 50.0f);
  EXPECT_NEAR(glm::distance(cell.Edges[0]->Point1, cell.Edges[0]->Point2), 100.0f * std::sqrt(5.0f) / 4.0f, 1e-3f);
  EXPECT_EQ(cell.ToString(), "1, 1");
}

struct NeighbourCase {
  const char* name;
  glm::ivec3 position;
  std::array<glm::ivec3, 7> expected;
};
void PrintTo(const NeighbourCase& c, std::ostream* out) { *out << c.name; }

class NeighbourList : public ::testing::TestWithParam<NeighbourCase> {};

// The function works on coordinates alone, without a grid, so it also returns positions outside
// any board. Callers have to test them before use.
TEST_P(NeighbourList, HoldsTheCellThenItsSixNeighboursInOrder) {
  EXPECT_EQ(Grid::GetNeighbourXYList(GetParam().position), GetParam().expected);
}

// The diagonal neighbours depend on the row: an odd row has them at x and x + 1, an even row at x
// - 1 and x. In both, the cell in the other column comes before the one in the same column, and
// the rows above come before those below. Code that relies on an index in this list must take the
// row into account.
INSTANTIATE_TEST_SUITE_P(
    Positions, NeighbourList,
    ::testing::Values(NeighbourCase{"odd_row", {2, 1, 0}, {{{2, 1, 0}, {1, 1, 0}, {3, 1, 0}, {3, 2, 0}, {2, 2, 0}, {3, 0, 0}, {2, 0, 0}}}},
                      NeighbourCase{"even_row", {2, 2, 0}, {{{2, 2, 0}, {1, 2, 0}, {3, 2, 0}, {1, 3, 0}, {2, 3, 0}, {1, 1, 0}, {2, 1, 0}}}},
                      NeighbourCase{"keeps_z", {0, 0, 4}, {{{0, 0, 4}, {-1, 0, 4}, {1, 0, 4}, {-1, 1, 4}, {0, 1, 4}, {-1, -1, 4}, {0, -1, 4}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridNeighbours, AreCachedOnlyOnDemandAndOnlyInsideTheBoard) {
  engine::LogCapture log;
  const auto grid = MakeGrid(3, 3);
  // Inside the board a list that was never filled is empty, while a position outside gives no list
  // at all. The two must be told apart.
  EXPECT_TRUE(grid->GetNeighbours(0, 0)->empty());
  grid->SetNeighbours(0, 0);
  const auto cached = *grid->GetNeighbours(0, 0);
  // Of the seven positions around (0, 0) four lie outside the board and are dropped. The rest keep
  // their order: the cell itself, its right neighbour, and the one above. The entries are pointers
  // to the grid's own cells.
  ASSERT_EQ(cached.size(), 3);
  EXPECT_EQ(cached[0], &At(*grid, 0, 0));
  EXPECT_EQ(cached[1], &At(*grid, 1, 0));
  EXPECT_EQ(cached[2], &At(*grid, 0, 1));
  EXPECT_FALSE(grid->GetNeighbours(3, 0).has_value());
  grid->SetNeighbours(-1, 0);
  EXPECT_TRUE(log.Contains("[Grid] - Cannot set neighbour values into grid!"));
  // Reading outside the board gives null and a log message instead of an exception, so the result
  // needs a check before it is dereferenced.
  EXPECT_EQ(grid->GetValue(0, 3), nullptr);
  EXPECT_TRUE(log.Contains("[Grid] - Cannot get node value from grid!"));
  grid->SetValue(5, 5, nullptr);
  EXPECT_TRUE(log.Contains("[Grid] - Cannot set node value into grid!"));
}

struct XYCase {
  const char* name;
  glm::vec2 world;
  bool cacheAll;
  glm::ivec2 expected;
};
void PrintTo(const XYCase& c, std::ostream* out) { *out << c.name; }

class NearestCell : public ::testing::TestWithParam<XYCase> {};

// The position is first turned into a rough cell, rounded and clamped to the board, then compared
// with the cells in that cell's cached list. Without a cache there is nothing to compare with, and
// the rough cell is the answer.
TEST_P(NearestCell, RoundsHalvesToEvenClampsAndUsesTheCachedList) {
  const auto& c = GetParam();
  const auto grid = MakeGrid(5, 5);
  if (c.cacheAll) CacheAll(*grid);
  EXPECT_EQ(grid->GetXY(glm::vec3(c.world, 0.0f)), c.expected);
}

// Halves go to the even number: 150 / 100 = 1.5 becomes 2, and 250 / 100 = 2.5 also becomes 2. In
// the two corner cases only the cache differs. The point is 50 from the centre of (1, 1) but about
// 55.9 from that of (2, 2), so the cached search corrects the rough result.
INSTANTIATE_TEST_SUITE_P(
    Positions, NearestCell,
    ::testing::Values(XYCase{"left_of_board_clamps", {-250.0f, 0.0f}, false, {0, 0}},
                      XYCase{"below_board_clamps", {100.0f, -300.0f}, false, {1, 0}},
                      XYCase{"beyond_board_clamps", {9000.0f, 9000.0f}, false, {4, 4}},
                      XYCase{"half_way_rounds_to_even_column", {150.0f, 0.0f}, false, {2, 0}},
                      XYCase{"half_way_rounds_down_to_even", {250.0f, 0.0f}, false, {2, 0}},
                      // Corner 1 of (1, 1) at (150, 125): rough cell (2, 2) uncached, its own centre wins.
                      XYCase{"corner_uncached_is_rough_cell", {150.0f, 125.0f}, false, {2, 2}},
                      // Cached: (1, 1), whose top corner it is (half a cell away, the others 0.559), wins.
                      XYCase{"corner_cached_is_cell_whose_top_it_is", {150.0f, 125.0f}, true, {1, 1}},
                      XYCase{"inside_cell_odd_row", {160.0f, 80.0f}, true, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HexEdge, EqualsIgnoresOrientationButContainersCompareObjects) {
  NormalEdge edge(glm::vec2(0.0f, 0.0f), glm::vec2(10.0f, 5.0f), 0);
  // The end points are swapped and one is off by 0.0005, which is within the tolerance. The index
  // 3 differs from 0 as well and plays no part in equality.
  NormalEdge reversed(glm::vec2(10.0f, 5.0f), glm::vec2(0.0f, 0.0005f), 3);
  NormalEdge other(glm::vec2(0.0f, 0.0f), glm::vec2(10.0f, 6.0f), 0);
  EXPECT_TRUE(edge.Equals(reversed));
  EXPECT_FALSE(edge.Equals(other));
  // The hash is compared for an exact reversal only. Nothing here promises equal hashes for edges
  // that are equal merely within the tolerance.
  NormalEdge exactReverse(edge.Point2, edge.Point1, 0);
  EXPECT_EQ(edge.GetHashCode(), exactReverse.GetHashCode());
  std::vector<std::shared_ptr<HexEdge>> list{std::make_shared<NormalEdge>(edge)};
  // std::find compares the shared pointers, so an equal edge in another object is not found. A
  // search by position has to call Equals on each element.
  EXPECT_EQ(std::find(list.begin(), list.end(), std::make_shared<NormalEdge>(edge)), list.end());
}

TEST(HexEdge, HasPointWithinAThousandth) {
  NormalEdge edge(glm::vec2(0.0f, 0.0f), glm::vec2(10.0f, 0.0f), 0);
  EXPECT_TRUE(edge.HasPoint(glm::vec2(0.0f, 0.0009f)));
  EXPECT_FALSE(edge.HasPoint(glm::vec2(0.0f, 0.0011f)));
  EXPECT_TRUE(edge.HasPoint(glm::vec2(10.0009f, 0.0f)));
  EXPECT_FALSE(edge.IsPointOneCentered(glm::vec2(5.0f, 3.0f)));  // equally far: not Point1-centred
  // The point is 4.9 along the edge from Point1 and 5.1 from Point2, just enough to break the tie
  // of the line above.
  EXPECT_TRUE(edge.IsPointOneCentered(glm::vec2(4.9f, 3.0f)));
}

struct OneWayCase {
  const char* name;
  std::optional<bool> towardsPointTwo;
  bool fromPointOne;
  bool fromPointTwo;
};
void PrintTo(const OneWayCase& c, std::ostream* out) { *out << c.name; }

class OneWayTraversal : public ::testing::TestWithParam<OneWayCase> {};

// The argument of CanTraverse is the corner the walk starts from. An edge directed at Point2 can
// thus be entered only at Point1, and one directed at Point1 only at Point2. A one-way edge whose
// direction is unset lets both through.
TEST_P(OneWayTraversal, FollowsItsDirection) {
  const auto& c = GetParam();
  auto edge = GridEdgeFactory{}.CreateNode(glm::vec2(0.0f), glm::vec2(10.0f, 0.0f), 2, EdgeType::OneWay);
  EXPECT_EQ(edge->TraversalCost, 0);
  EXPECT_EQ(edge->EdgeType, EdgeType::OneWay);
  edge->OneWayEdgeDirectionToPointTwo = c.towardsPointTwo;
  EXPECT_EQ(edge->CanTraverse(edge->Point1), c.fromPointOne);
  EXPECT_EQ(edge->CanTraverse(edge->Point2), c.fromPointTwo);
}

INSTANTIATE_TEST_SUITE_P(Directions, OneWayTraversal,
                         ::testing::Values(OneWayCase{"towards_point_two", true, true, false},
                                           OneWayCase{"towards_point_one", false, false, true},
                                           OneWayCase{"no_direction", std::nullopt, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HexEdge, IsBlockedWhenAnEndPointIsACornerOfANeighbouringObstacle) {
  const auto grid = MakeGrid(5, 5);
  Put(*grid, 2, 2, NodeType::Obstacle);
  // The cache holds pointers to cells, so it is filled after Put has replaced the cell at (2, 2).
  CacheAll(*grid);
  const GridNode& beside = At(*grid, 1, 2);  // left of the obstacle
  // Its edge 1 ends at the obstacle's corner 0; its edge 2 is the obstacle's side; edge 4 is far off.
  EXPECT_TRUE(beside.Edges[1]->IsGoingToObstacle(*grid, beside));
  EXPECT_TRUE(beside.Edges[2]->IsGoingToObstacle(*grid, beside));
  EXPECT_FALSE(beside.Edges[4]->IsGoingToObstacle(*grid, beside));
  EXPECT_TRUE(beside.Edges[4]->CanTraverse(*grid, beside, beside.Edges[4]->Point1));
  // The edge is a normal one without a direction, so the refusal comes from the obstacle alone.
  // This overload takes the grid and the cell because the edge itself does not know its
  // surroundings.
  EXPECT_FALSE(beside.Edges[1]->CanTraverse(*grid, beside, beside.Edges[1]->Point1));
  EXPECT_FALSE(At(*grid, 0, 0).Edges[0]->IsGoingToObstacle(*grid, At(*grid, 0, 0)));
}

// Corners and edge points are stored as absolute positions and have to be shifted along with the
// origin. The repeated call must add nothing, so the shift is the difference from the current
// origin. Adding the full value each time would give (60, -40).
TEST(Grid, MovingTheOriginMovesCornersAndEdgesOnce) {
  const auto grid = MakeGrid(3, 3);
  const glm::vec2 corner = At(*grid, 1, 1).Vertices[0];
  const glm::vec2 point = At(*grid, 1, 1).Edges[3]->Point2;
  grid->UpdateOriginPosition(glm::vec3(30.0f, -20.0f, 0.0f));
  grid->UpdateOriginPosition(glm::vec3(30.0f, -20.0f, 0.0f));
  EXPECT_EQ(At(*grid, 1, 1).Vertices[0], corner + glm::vec2(30.0f, -20.0f));
  EXPECT_EQ(At(*grid, 1, 1).Edges[3]->Point2, point + glm::vec2(30.0f, -20.0f));
  EXPECT_EQ(grid->GetXY(glm::vec3(30.0f, -20.0f, 0.0f)), glm::ivec2(0, 0));
}

TEST(Factories, MakeEachKindAndRefuseUnknownOnes) {
  const auto grid = MakeGrid(1, 1);
  // The kinds are numbered 0 to 5 without gaps, and the loop walks through the numbers. A new kind
  // has to be added to the factory and to this range.
  for (int kind = 0; kind <= 5; ++kind)
    EXPECT_EQ(static_cast<int>(GridNodeFactory{}.CreateNode(*grid, 0, 0, static_cast<NodeType>(kind))->NodeType), kind);
  EXPECT_THROW(GridNodeFactory{}.CreateNode(*grid, 0, 0, static_cast<NodeType>(9)), std::invalid_argument);
  EXPECT_THROW(GridEdgeFactory{}.CreateNode(glm::vec2(0.0f), glm::vec2(1.0f), 0, static_cast<EdgeType>(7)),
               std::invalid_argument);
  // A normal edge costs 10 whatever its length or index; path costs are therefore multiples of 10.
  EXPECT_EQ(GridEdgeFactory{}.CreateNode(glm::vec2(0.0f), glm::vec2(1.0f), 4, EdgeType::Normal)->TraversalCost, 10);
}

}  // namespace
