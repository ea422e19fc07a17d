// Scripted swipes on small fixed boards: a board won from Start to End, and the moves the rules
// refuse (onto a corner the trail touches, into the End before every resource is connected).
#include <gtest/gtest.h>

#include "PlayTestBoard.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridEdgeFactory.h"
#include "engine/Log.h"

namespace {

using namespace crafting_test;

// Start (0, 0), one chip tile (2, 1), End (4, 2) on a 5 x 3 board.
std::shared_ptr<Grid> ChipTileBoard() {
  // Cells are 100 wide, rows lie 75 apart and odd rows sit 50 further right, so the chip tile (2,
  // 1) has its middle at (250, 75) and the End (4, 2) at (400, 150). The corner points below
  // follow from these middles: moving a cell means working them out again.
  auto grid = MakeGrid(5, 3);
  Put(*grid, 0, 0, NodeType::Start);
  Put(*grid, 2, 1, NodeType::ChipTile);
  Put(*grid, 4, 2, NodeType::End);
  return grid;
}

// The far end of side 0 of cell (1, 0), which begins at the Start cell's corner 2, (50, 25). The
// first move covers this one edge, although the cursor sets out from the cell's middle.
const glm::vec2 kLeaveStart{100.0f, 50.0f};
const glm::vec2 kToChipTile[] = {{150.0f, 25.0f}, {200.0f, 50.0f}};       // ends on the chip tile's corner 5
const glm::vec2 kAroundChipTile[] = {{200.0f, 100.0f}, {250.0f, 125.0f}};  // its sides 5 and 0
const glm::vec2 kToEnd[] = {{300.0f, 100.0f}, {350.0f, 125.0f}};           // ends on the End's corner 5

// DirectionTo matches only the end of an edge that lies further from the cursor. (50, 25) is the
// near end of the edge to (100, 50), about 56 against 112 away, so it yields None.
TEST(CraftingMovement, FromTheStartCellsMiddleEveryCornerLeadsAway) {
  PlayBoard play(ChipTileBoard());
  // (0, 0) is a corner cell: its corners 1 and 2 have an edge leading away inside the board.
  EXPECT_NE(play.DirectionTo(kLeaveStart), SwipeDirectionType::None);
  EXPECT_NE(play.DirectionTo({0.0f, 100.0f}), SwipeDirectionType::None);
  EXPECT_EQ(play.DirectionTo({50.0f, 25.0f}), SwipeDirectionType::None);  // its own side: not a move
}

// The trail grows by 1 + 2 + 2 + 2 = 7 edges. The chip tile counts as connected only once the
// second of its sides is walked, and the End accepts the cursor because the board's single
// resource is connected by then.
TEST(CraftingMovement, AScriptedTrailConnectsTheChipTileAndEntersTheEnd) {
  engine::LogCapture log;
  PlayBoard play(ChipTileBoard());
  ASSERT_TRUE(play.MoveTo(kLeaveStart));
  for (const auto& corner : kToChipTile) ASSERT_TRUE(play.MoveTo(corner)) << corner.x << ", " << corner.y;
  ASSERT_TRUE(play.MoveTo(kAroundChipTile[0]));
  EXPECT_FALSE(play.ViewOf(2, 1)->IsConnected());  // one side walked
  ASSERT_TRUE(play.MoveTo(kAroundChipTile[1]));
  EXPECT_TRUE(play.ViewOf(2, 1)->IsConnected());
  EXPECT_EQ(play.ViewOf(2, 1)->Color(), NodeUI::CONNECTED_COLOR);
  for (const auto& corner : kToEnd) ASSERT_TRUE(play.MoveTo(corner));
  EXPECT_TRUE(play.handler->HasEnded());
  EXPECT_TRUE(log.Contains("[Crafting minigame movement handler] - Ended"));
  EXPECT_EQ(play.ViewOf(4, 2)->Color(), NodeUI::HIGHLIGHT_COLOR);
  EXPECT_EQ(play.handler->TraversedEdges().size(), 7u);
  // Frozen: a swipe is ignored, and still settles the screen.
  const int settled = play.settled;
  // The handler is called directly, since MoveTo returns false without swiping when no offered
  // edge leads to the point, and then nothing would be tested.
  play.handler->HandleSwipe(SwipeDirectionType::Up);
  EXPECT_EQ(play.settled, settled + 1);
  EXPECT_EQ(play.handler->TraversedEdges().size(), 7u);
}

// Reaching the End's corner and ending the game are separate. The last move is carried out and the
// cursor stays on (350, 175), but the unconnected chip tile keeps HasEnded false and leaves moves
// on offer.
TEST(CraftingMovement, TheEndRefusesTheCursorUntilEveryResourceIsConnected) {
  engine::LogCapture log;
  PlayBoard play(ChipTileBoard());
  ASSERT_TRUE(play.MoveTo(kLeaveStart));
  // Over the top of the chip tile, touching none of its sides, to the End's corner 0.
  for (const glm::vec2 corner : {glm::vec2(100.0f, 100.0f), glm::vec2(150.0f, 125.0f), glm::vec2(150.0f, 175.0f),
                                 glm::vec2(200.0f, 200.0f), glm::vec2(250.0f, 175.0f), glm::vec2(300.0f, 200.0f),
                                 glm::vec2(350.0f, 175.0f)})
    ASSERT_TRUE(play.MoveTo(corner)) << corner.x << ", " << corner.y;
  EXPECT_TRUE(log.Contains("[EndNode] - connect all resources!"));
  EXPECT_FALSE(play.handler->HasEnded());
  // The cursor is worked out from where the timed move left the content, so it is compared with a
  // tolerance rather than exactly.
  EXPECT_NEAR(play.Cursor().x, 350.0f, 1e-3f);
  EXPECT_NEAR(play.Cursor().y, 175.0f, 1e-3f);
  EXPECT_FALSE(play.handler->EdgeMoves().empty());  // the player may go on
}

TEST(CraftingMovement, ACornerTheTrailTouchesIsRefusedAndStillSettlesTheScreen) {
  PlayBoard play(ChipTileBoard());
  ASSERT_TRUE(play.MoveTo(kLeaveStart));
  for (const auto& corner : kToChipTile) ASSERT_TRUE(play.MoveTo(corner));
  // Round the chip tile to its corner 4, next to the trail's corner (150, 25).
  for (const glm::vec2 corner : {glm::vec2(200.0f, 100.0f), glm::vec2(250.0f, 125.0f), glm::vec2(300.0f, 100.0f),
                                 glm::vec2(300.0f, 50.0f), glm::vec2(250.0f, 25.0f)})
    ASSERT_TRUE(play.MoveTo(corner));
  // The trail holds 1 + 2 + 5 = 8 edges here. Size, cursor and settle count are taken before the
  // swipe, because the refusal shows only in what stays the same.
  const std::size_t trail = play.handler->TraversedEdges().size();
  const glm::vec2 cursor = play.Cursor();
  const int settled = play.settled;
  // MoveTo returns true as soon as a direction is offered, even if the handler then refuses it.
  // The edge tried is the chip tile's side 4, from (250, 25) to (200, 50), which would close a
  // ring around the tile.
  ASSERT_TRUE(play.MoveTo({200.0f, 50.0f}));  // the trail's corner: refused
  EXPECT_EQ(play.handler->TraversedEdges().size(), trail);
  EXPECT_EQ(play.Cursor(), cursor);
  EXPECT_EQ(play.settled, settled + 1);
}

TEST(CraftingMovement, WalkingBackAlongTheLastEdgeEmptiesItAndDisconnects) {
  PlayBoard play(ChipTileBoard());
  ASSERT_TRUE(play.MoveTo(kLeaveStart));
  for (const auto& corner : kToChipTile) ASSERT_TRUE(play.MoveTo(corner));
  for (const auto& corner : kAroundChipTile) ASSERT_TRUE(play.MoveTo(corner));
  ASSERT_TRUE(play.ViewOf(2, 1)->IsConnected());
  // The view is fetched before stepping back: that step takes the edge off the trail, and back()
  // would then name the edge before it.
  EdgeUI* last = play.views.GetEdgeUI(play.handler->TraversedEdges().back().get());
  ASSERT_NE(last, nullptr);
  const int originBefore = last->FillOrigin();
  ASSERT_TRUE(play.MoveTo(kAroundChipTile[0]));
  EXPECT_FALSE(last->AlreadyTraversed);
  EXPECT_NEAR(last->FillAmount(), 0.0f, 0.01f);
  EXPECT_NE(last->FillOrigin(), originBefore);  // flipped so the fill shrinks back
  // Only side 5 is still walked, one short of the two that connected the tile.
  EXPECT_FALSE(play.ViewOf(2, 1)->IsConnected());
  EXPECT_EQ(play.handler->TraversedEdges().size(), 4u);
}

// HandleSwipe is used instead of MoveTo, which would let the move finish. The runner plays one
// frame of 0.02 at once out of a duration of 0.5 and keeps the rest, so the second swipe arrives
// in mid-move.
TEST(CraftingMovement, ASwipeDuringAMoveIsIgnoredButSettlesTheScreen) {
  PlayBoard play(ChipTileBoard());
  const SwipeDirectionType leave = play.DirectionTo(kLeaveStart);
  play.handler->HandleSwipe(leave);
  ASSERT_TRUE(play.runner.Moving());
  const int settled = play.settled;
  play.handler->HandleSwipe(leave);
  EXPECT_EQ(play.settled, settled + 1);
  // The edge joins the trail when its move starts, not when the cursor arrives. A second entry
  // here would mean the ignored swipe had been recorded too.
  EXPECT_EQ(play.handler->TraversedEdges().size(), 1u);
  play.runner.Settle();
  EXPECT_NEAR(play.Cursor().x, kLeaveStart.x, 1e-3f);
  EXPECT_NEAR(play.Cursor().y, kLeaveStart.y, 1e-3f);
}

}  // namespace

namespace {

std::shared_ptr<Grid> OpenBoard() {
  auto grid = MakeGrid(5, 4);
  Put(*grid, 0, 0, NodeType::Start);
  Put(*grid, 4, 3, NodeType::End);
  return grid;
}

// From (100, 50) the edges end at (50, 25), (100, 100) and (150, 25), the first being the way
// back. HandleSwipe receives nothing but a direction, so two moves sharing one could not be told
// apart.
TEST(CraftingMovement, ACornerOfThreeFreeEdgesOffersThreeDirections) {
  PlayBoard play(OpenBoard());
  ASSERT_TRUE(play.MoveTo(kLeaveStart));
  const auto& moves = play.handler->EdgeMoves().Entries();
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_NE(moves[0].second, moves[1].second);
  EXPECT_NE(moves[1].second, moves[2].second);
  EXPECT_NE(moves[0].second, moves[2].second);
}

// (0, 100) is not a corner of the obstacle, so the other way out of the Start cell must stay open.
TEST(CraftingMovement, AnObstacleCornerBlocksEveryEdgeEndingThere) {
  auto grid = OpenBoard();
  Put(*grid, 1, 1, NodeType::Obstacle);  // its corner 5 is (100, 50)
  PlayBoard play(grid);
  EXPECT_EQ(play.DirectionTo(kLeaveStart), SwipeDirectionType::None);
  EXPECT_NE(play.DirectionTo({0.0f, 100.0f}), SwipeDirectionType::None);
}

struct OneWayMoveCase {
  const char* name;
  // True allows travel from Point1 to Point2 only. The cursor stands on Point2, so the move is
  // offered when this is false.
  bool towardsPointTwo;
  bool offered;
};

// GoogleTest finds this overload through the parameter's namespace and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const OneWayMoveCase& c, std::ostream* os) { *os << c.name; }

class OneWayMove : public ::testing::TestWithParam<OneWayMoveCase> {};

// Edge 4 of (1, 1) runs from (150, 25) (Point1) to (100, 50) (Point2); the cursor stands on (100, 50).
TEST_P(OneWayMove, IsOfferedOnlyInItsDirection) {
  // The edge is swapped before PlayBoard is built, because its constructor draws the views from
  // the grid. Only the slot of (1, 1) changes; cell (1, 0) has the same segment as its side 1 in a
  // slot of its own.
  auto grid = OpenBoard();
  auto& slot = At(*grid, 1, 1).Edges[4];
  slot = GridEdgeFactory{}.CreateNode(slot->Point1, slot->Point2, 4, EdgeType::OneWay);
  slot->OneWayEdgeDirectionToPointTwo = GetParam().towardsPointTwo;
  PlayBoard play(grid);
  ASSERT_TRUE(play.MoveTo(kLeaveStart));
  EXPECT_EQ(play.DirectionTo({150.0f, 25.0f}) != SwipeDirectionType::None, GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Directions, OneWayMove,
                         ::testing::Values(OneWayMoveCase{"from_point_two_allowed", false, true},
                                           OneWayMoveCase{"from_point_two_refused", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DirectionCase {
  int index;
  bool atPointOne;
  SwipeDirectionType expected;
};

void PrintTo(const DirectionCase& c, std::ostream* os) {
  *os << "cell " << c.index << (c.atPointOne ? " at the first point" : " at the second point");
}

class EdgeDirection : public ::testing::TestWithParam<DirectionCase> {};

// The cursor stays under the screen centre and the board slides beneath it. Side 0 climbs to the
// right from its first point, so walking it from there takes a LeftDown swipe, and walking it back
// takes RightUp.
TEST_P(EdgeDirection, DragsTheBoardAgainstTheCursorsWay) {
  EXPECT_EQ(CraftingEdgeSwipeHandler::GetSwipeDirectionFromEdgeIndex(GetParam().index, GetParam().atPointOne),
            GetParam().expected);
}

using Dir = SwipeDirectionType;
// Both ends of a side give opposite directions. The last row pins the answer for an index beyond
// the sides 0 to 5: at the first point, 7 gives Up.
INSTANTIATE_TEST_SUITE_P(Table, EdgeDirection,
                         ::testing::Values(DirectionCase{0, true, Dir::LeftDown}, DirectionCase{0, false, Dir::RightUp},
                                           DirectionCase{1, true, Dir::LeftUp}, DirectionCase{1, false, Dir::RightDown},
                                           DirectionCase{2, true, Dir::Up}, DirectionCase{2, false, Dir::Down},
                                           DirectionCase{3, true, Dir::RightUp}, DirectionCase{3, false, Dir::LeftDown},
                                           DirectionCase{4, true, Dir::RightDown}, DirectionCase{4, false, Dir::LeftUp},
                                           DirectionCase{5, true, Dir::Down}, DirectionCase{5, false, Dir::Up},
                                           DirectionCase{7, true, Dir::Up}));

}  // namespace
