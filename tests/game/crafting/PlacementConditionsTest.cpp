// Each placement test of special cells and one-way edges, on small boards whose neighbour lists
// are cached as the generators leave them.
#include <string>
#include <ostream>
#include <gtest/gtest.h>

#include <vector>

#include "CraftingTestBoards.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridEdgeFactory.h"
#include "Scripts/UI/MapUI/Crafting/Conditions/EdgeConditions.h"
#include "Scripts/UI/MapUI/Crafting/Conditions/NodeConditions.h"

namespace {

using namespace crafting_test;

enum class Test { ChipTile, End, Capsule, Obstacle };

// A special cell to put on the otherwise empty board before the placement is judged.
struct Cell {
  int x, y;
  NodeType kind;
};

struct PlacementCase {
  // The name becomes part of the test's name, so it must be unique within the table and use only
  // letters, digits and underscores.
  const char* name;
  Test test;
  std::vector<Cell> cells;
  // The cell being judged. It is not filled by the test itself; only the case about a special cell
  // lists it among the cells as well.
  glm::ivec2 position;
  bool expected;
};
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

// The condition classes are created afresh for each call, so no case can depend on an earlier one.
// The return after the switch covers a value outside the four enumerators.
bool RunTest(Test test, Grid& grid, const glm::ivec2& position) {
  switch (test) {
    case Test::ChipTile: return ChipTileConditions{}.IsValidPlacement(grid, position);
    case Test::End: return EndNodeConditions{}.IsValidPlacement(grid, position);
    case Test::Capsule: return CapsuleConditions{}.IsValidPlacement(grid, position);
    case Test::Obstacle: return ObstacleConditions{}.IsValidPlacement(grid, position);
  }
  return false;
}

class NodePlacement : public ::testing::TestWithParam<PlacementCase> {};

// The neighbour lists are cached after the last cell is put down, so that they belong to the
// finished board. Caching earlier would change what the conditions get to see.
TEST_P(NodePlacement, FollowsItsChecks) {
  const auto& c = GetParam();
  const auto grid = MakeGrid(9, 9);
  for (const Cell& cell : c.cells) Put(*grid, cell.x, cell.y, cell.kind);
  CacheAll(*grid);
  EXPECT_EQ(RunTest(c.test, *grid, c.position), c.expected);
}

// Short aliases keep each case of the table below on a single row.
constexpr auto S = NodeType::Start;
constexpr auto E = NodeType::End;
constexpr auto T = NodeType::ChipTile;
constexpr auto C = NodeType::Capsule;
constexpr auto O = NodeType::Obstacle;

// Many cases come in pairs around a limit. With the Start at (0, 0), (1, 1) is refused and (2, 2)
// allowed. A capsule may make a chain of four into five, but not five into six. Obstacles in one
// row need three columns between their positions: 1 and 3 fail, 1 and 4 pass. The obstacle in the
// End's box has a chip tile beside it at (5, 5), so a missing resource cannot be the reason for
// the refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodePlacement,
    ::testing::Values(
        PlacementCase{"chip_tile_in_start_box_fails", Test::ChipTile, {{0, 0, S}}, {1, 1}, false},
        PlacementCase{"end_in_start_box_fails", Test::End, {{0, 0, S}}, {1, 1}, false},
        PlacementCase{"capsule_in_start_box_fails", Test::Capsule, {{0, 0, S}, {2, 1, T}}, {1, 1}, false},
        PlacementCase{"obstacle_in_end_box_fails", Test::Obstacle, {{4, 4, E}, {5, 5, T}}, {5, 4}, false},
        PlacementCase{"two_two_passes_common_checks", Test::End, {{0, 0, S}}, {2, 2}, true},
        PlacementCase{"special_cell_is_not_free", Test::Capsule, {{3, 3, O}}, {3, 3}, false},
        PlacementCase{"chip_tile_next_to_lone_chip_tile_passes", Test::ChipTile, {{3, 3, T}}, {4, 3}, true},
        PlacementCase{"chip_tile_extending_a_chain_passes", Test::ChipTile, {{2, 3, T}, {3, 3, T}}, {4, 3}, true},
        PlacementCase{"chip_tile_beside_middle_of_chain_fails", Test::ChipTile, {{2, 1, T}, {2, 2, T}, {2, 3, T}}, {1, 2}, false},
        PlacementCase{"chip_tile_touching_two_fails", Test::ChipTile, {{2, 3, T}, {4, 3, T}}, {3, 3}, false},
        PlacementCase{"end_next_to_capsule_fails", Test::End, {{4, 4, C}}, {5, 5}, false},
        PlacementCase{"end_two_away_from_obstacle_passes", Test::End, {{4, 4, O}}, {6, 4}, true},
        // (3, 2) is on an even row: (4, 3) is no hexagonal neighbour, yet within the box.
        PlacementCase{"capsule_in_chip_tile_box_fails", Test::Capsule, {{4, 3, T}}, {3, 2}, false},
        PlacementCase{"capsule_ending_chain_of_four_passes", Test::Capsule, {{1, 3, C}, {2, 3, C}, {3, 3, C}, {4, 3, C}}, {5, 3}, true},
        PlacementCase{"capsule_ending_chain_of_five_fails", Test::Capsule, {{0, 3, C}, {1, 3, C}, {2, 3, C}, {3, 3, C}, {4, 3, C}}, {5, 3}, false},
        PlacementCase{"capsule_beside_middle_of_chain_fails", Test::Capsule, {{2, 1, C}, {2, 2, C}, {2, 3, C}}, {1, 2}, false},
        PlacementCase{"capsule_touching_two_fails", Test::Capsule, {{1, 3, C}, {3, 3, C}}, {2, 3}, false},
        PlacementCase{"obstacle_without_resource_fails", Test::Obstacle, {}, {4, 4}, false},
        PlacementCase{"obstacle_next_to_capsule_passes", Test::Obstacle, {{5, 4, C}}, {4, 4}, true},
        PlacementCase{"obstacles_two_columns_apart_fail", Test::Obstacle, {{1, 3, O}, {4, 3, T}}, {3, 3}, false},
        PlacementCase{"obstacles_three_columns_apart_pass", Test::Obstacle, {{1, 3, O}, {5, 3, T}}, {4, 3}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The judged edge belongs to cell (3, 3) in every case; a case picks only the side and what
// surrounds it.
struct OneWayCase {
  const char* name;
  std::vector<Cell> cells;
  std::vector<glm::ivec3> oneWays;  // x, y, index
  int index;
  bool expected;
};
void PrintTo(const OneWayCase& c, std::ostream* out) { *out << c.name; }

class OneWayPlacement : public ::testing::TestWithParam<OneWayCase> {};

// Unlike the node placements, this board's neighbour lists are not cached before the condition
// runs.
TEST_P(OneWayPlacement, KeepsApartFromOtherOneWaysAndSpecialCells) {
  const auto& c = GetParam();
  const auto grid = MakeGrid(7, 7);
  for (const Cell& cell : c.cells) Put(*grid, cell.x, cell.y, cell.kind);
  for (const glm::ivec3& oneWay : c.oneWays) {
    // A reference to the slot is needed, because the assignment must replace the edge held by the
    // cell. The old edge supplies the end points before it is released, so only the type changes.
    auto& slot = At(*grid, oneWay.x, oneWay.y).Edges[oneWay.z];
    slot = GridEdgeFactory{}.CreateNode(slot->Point1, slot->Point2, oneWay.z, EdgeType::OneWay);
  }
  EXPECT_EQ(OneWayConditions{}.IsValidPlacement(*grid, glm::ivec2(3, 3), c.index), c.expected);
}

// Cell (4, 3) lies to the right of (3, 3) and shares its side 2, while side 5 faces away from it.
// That is why the same chip tile blocks index 2 and allows index 5. Between neighbours, one-way
// edges clash when their indices match: 0 beside 0 fails, 0 beside 1 passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneWayPlacement,
    ::testing::Values(OneWayCase{"free_edge_passes", {}, {}, 0, true},
                      OneWayCase{"already_one_way_fails", {}, {{3, 3, 0}}, 0, false},
                      OneWayCase{"same_index_on_neighbour_fails", {}, {{4, 3, 0}}, 0, false},
                      OneWayCase{"other_index_on_neighbour_passes", {}, {{4, 3, 1}}, 0, true},
                      OneWayCase{"side_of_a_chip_tile_fails", {{4, 3, T}}, {}, 2, false},
                      OneWayCase{"chip_tile_on_another_side_passes", {{4, 3, T}}, {}, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
