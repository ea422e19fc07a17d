// Capsule clusters in play: reaching a corner connects the whole cluster and pulls the cursor in,
// hops between joined capsules, walking back disconnects, and one pull when two capsules share the
// corner reached.
#include <gtest/gtest.h>

#include "PlayTestBoard.h"

namespace {

using namespace crafting_test;

// Start (0, 0), the cluster (3, 1) (4, 1) (5, 1), End (6, 3) on a 7 x 4 board.
std::shared_ptr<Grid> CapsuleBoard() {
  auto grid = MakeGrid(7, 4);
  Put(*grid, 0, 0, NodeType::Start);
  for (int x = 3; x <= 5; ++x) Put(*grid, x, 1, NodeType::Capsule);
  Put(*grid, 6, 3, NodeType::End);
  return grid;
}

// From Start's middle to corner 5 of capsule (3, 1).
const glm::vec2 kToCapsule[] = {{100.0f, 50.0f}, {150.0f, 25.0f}, {200.0f, 50.0f}, {250.0f, 25.0f}, {300.0f, 50.0f}};

TEST(CapsuleMovement, ReachingACornerConnectsTheClusterAndPullsTheCursorIn) {
  PlayBoard play(CapsuleBoard());
  for (const auto& corner : kToCapsule) ASSERT_TRUE(play.MoveTo(corner)) << corner.x << ", " << corner.y;
  for (int x = 3; x <= 5; ++x) EXPECT_TRUE(play.ViewOf(x, 1)->IsConnected()) << x;
  EXPECT_NEAR(play.Cursor().x, 350.0f, 1e-3f);  // the middle of (3, 1)
  EXPECT_NEAR(play.Cursor().y, 75.0f, 1e-3f);
  EXPECT_EQ(play.ViewOf(3, 1)->Color(), NodeUI::HIGHLIGHT_COLOR);
  EXPECT_EQ(play.ViewOf(4, 1)->Color(), NodeUI::CONNECTED_COLOR);
  // Its right neighbour is a joined capsule: the hop drags it in from the right.
  EXPECT_EQ(play.handler->CapsuleHops().Find(SwipeDirectionType::Left), play.ViewOf(4, 1));
}

TEST(CapsuleMovement, AHopMovesToTheJoinedCapsulesMiddle) {
  PlayBoard play(CapsuleBoard());
  for (const auto& corner : kToCapsule) ASSERT_TRUE(play.MoveTo(corner));
  play.handler->HandleSwipe(SwipeDirectionType::Left);
  play.runner.Settle();
  EXPECT_NEAR(play.Cursor().x, 450.0f, 1e-3f);
  EXPECT_EQ(play.ViewOf(4, 1)->Color(), NodeUI::HIGHLIGHT_COLOR);
  EXPECT_EQ(play.ViewOf(3, 1)->Color(), NodeUI::CONNECTED_COLOR);
  // In the middle of the cluster both sides are shared: only the top and bottom corners lead away.
  EXPECT_NE(play.DirectionTo({450.0f, 175.0f}), SwipeDirectionType::None);
  EXPECT_NE(play.DirectionTo({450.0f, -25.0f}), SwipeDirectionType::None);
  EXPECT_EQ(play.handler->EdgeMoves().Entries().size(), 2u);
  EXPECT_EQ(play.handler->CapsuleHops().Find(SwipeDirectionType::Right), play.ViewOf(3, 1));
  EXPECT_EQ(play.handler->CapsuleHops().Find(SwipeDirectionType::Left), play.ViewOf(5, 1));
}

TEST(CapsuleMovement, WalkingBackOutOfTheClusterDisconnectsIt) {
  PlayBoard play(CapsuleBoard());
  for (const auto& corner : kToCapsule) ASSERT_TRUE(play.MoveTo(corner));
  ASSERT_TRUE(play.MoveTo({250.0f, 25.0f}));  // back along the edge the trail came in by
  for (int x = 3; x <= 5; ++x) EXPECT_FALSE(play.ViewOf(x, 1)->IsConnected()) << x;
  EXPECT_EQ(play.ViewOf(3, 1)->Color(), NodeUI::GetColorForNodeType(NodeType::Capsule));
  EXPECT_EQ(play.handler->TraversedEdges().size(), 4u);
}

TEST(CapsuleMovement, ACornerOfTwoCapsulesPullsTheCursorIntoTheFirstOnly) {
  PlayBoard play(CapsuleBoard());
  // Bring the shared corner of (3, 1) and (4, 1), (400, 100), under the screen centre.
  const glm::vec3 goal = play.content.position - (glm::vec3(400.0f, 100.0f, 0.0f) - glm::vec3(play.centre, 0.0f));
  play.content.position = goal;
  play.grid->UpdateOriginPosition(goal);
  EdgeUI* edge = play.views.FindEdgeUI(*At(*play.grid, 4, 2).Edges[4]);  // from (350, 125) down to it
  ASSERT_NE(edge, nullptr);
  edge->AlreadyTraversed = true;
  play.handler->TrySetNodeStateAfterLerp(*edge, true);
  EXPECT_TRUE(play.runner.Moving());
  play.runner.Step();
  play.runner.Settle();
  EXPECT_NEAR(play.Cursor().x, 350.0f, 1e-3f);  // (3, 1), the first of the two, not (4, 1)
  EXPECT_NEAR(play.Cursor().y, 75.0f, 1e-3f);
  for (int x = 3; x <= 5; ++x) EXPECT_TRUE(play.ViewOf(x, 1)->IsConnected());
  EXPECT_EQ(play.ViewOf(4, 1)->Color(), NodeUI::CONNECTED_COLOR);
}

}  // namespace

namespace {

struct HopCase {
  const char* name;
  glm::vec2 neighbour;  // its centre, from the capsule's
  SwipeDirectionType expected;
};

void PrintTo(const HopCase& c, std::ostream* os) { *os << c.name; }

class HopDirection : public ::testing::TestWithParam<HopCase> {};

TEST_P(HopDirection, DragsTheNeighbourUnderTheCentre) {
  SwipeDirections<NodeUI> hops;
  BoardViews views;
  const CraftingNodeSwipeHandler handler(MakeGrid(1, 1), glm::vec2(0.0f), hops, views);
  EXPECT_EQ(handler.GetSwipeDirectionCapsule(GetParam().neighbour * 100.0f), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Neighbours, HopDirection,
                         ::testing::Values(HopCase{"right", {1.0f, 0.0f}, SwipeDirectionType::Left},
                                           HopCase{"upper_right", {0.5f, 0.75f}, SwipeDirectionType::LeftDown},
                                           HopCase{"upper_left", {-0.5f, 0.75f}, SwipeDirectionType::RightDown},
                                           HopCase{"left", {-1.0f, 0.0f}, SwipeDirectionType::Right},
                                           HopCase{"lower_left", {-0.5f, -0.75f}, SwipeDirectionType::RightUp},
                                           HopCase{"lower_right", {0.5f, -0.75f}, SwipeDirectionType::LeftUp}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CapsuleMovement, ALoneCapsuleOffersNoHops) {
  auto grid = MakeGrid(7, 4);
  Put(*grid, 0, 0, NodeType::Start);
  Put(*grid, 3, 1, NodeType::Capsule);
  Put(*grid, 6, 3, NodeType::End);
  PlayBoard play(grid);
  for (const auto& corner : kToCapsule) ASSERT_TRUE(play.MoveTo(corner));
  EXPECT_TRUE(play.ViewOf(3, 1)->IsConnected());
  EXPECT_TRUE(play.handler->CapsuleHops().empty());
  EXPECT_EQ(play.handler->EdgeMoves().Entries().size(), 6u);  // every corner; the one it came by walks back
}

}  // namespace
