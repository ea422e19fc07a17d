// Drawing a board: one view per segment, which cell's object it holds, the solution path's colour
// and the colours of the cell markers.
#include <gtest/gtest.h>

#include "PlayTestBoard.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridEdgeFactory.h"

namespace {

using namespace crafting_test;

TEST(BoardVisuals, ANormal3x3BoardDrawsEachOf38SegmentsOnceAndNoMarkers) {
  const auto grid = MakeGrid(3, 3);
  BoardViews views;
  CraftingMinigameVisualsInitializer{}.InitializeVisuals(grid, {}, views);
  EXPECT_EQ(views.Edges.size(), 38u);
  EXPECT_TRUE(views.Nodes.empty());
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_TRUE(grid->HasCachedNeighbours(x, y));
  const EdgeUI& first = *views.Edges.front();  // edge 0 of (0, 0)
  EXPECT_EQ(first.BackgroundColor(), ui::Color::Black());
  EXPECT_NEAR(first.Width(), 55.9017f, 1e-3f);
  EXPECT_NEAR(first.RotationDegrees(), 26.565f, 1e-2f);
  EXPECT_NEAR(first.Position().x, -25.0f, 1e-3f);
  EXPECT_NEAR(first.Position().y, 37.5f, 1e-3f);
}

TEST(BoardVisuals, ASegmentBesideASpecialCellIsDrawnFromItAndNeverAsPath) {
  const auto grid = MakeGrid(3, 3);
  Put(*grid, 1, 1, NodeType::ChipTile);
  // The solution path runs along the chip tile's right side and along (0, 0)'s edge 0.
  const EdgeList solution{At(*grid, 2, 1).Edges[5], At(*grid, 0, 0).Edges[0]};
  BoardViews views;
  CraftingMinigameVisualsInitializer{}.InitializeVisuals(grid, solution, views);
  ASSERT_EQ(views.Nodes.size(), 1u);
  EXPECT_EQ(views.Nodes[0]->Edges.size(), 6u);
  EdgeUI* side = views.FindEdgeUI(*At(*grid, 1, 1).Edges[2]);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->HexEdge, At(*grid, 1, 1).Edges[2]);  // the chip tile's object, not (2, 1)'s
  EXPECT_EQ(side->BackgroundColor(), ui::Color::Black());
  EdgeUI* path = views.GetEdgeUI(At(*grid, 0, 0).Edges[0].get());
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->BackgroundColor(), ui::Color::Red());
}

TEST(BoardVisuals, OneWayEdgesAreDrawnFirstAndGreen) {
  const auto grid = MakeGrid(3, 3);
  auto& slot = At(*grid, 2, 2).Edges[1];
  slot = GridEdgeFactory{}.CreateNode(slot->Point1, slot->Point2, 1, EdgeType::OneWay);
  BoardViews views;
  CraftingMinigameVisualsInitializer{}.InitializeVisuals(grid, {}, views);
  EXPECT_EQ(views.Edges.front()->HexEdge, slot);
  EXPECT_EQ(views.Edges.front()->BackgroundColor(), ui::Color::Green());
}

struct MarkerCase {
  const char* name;
  NodeType kind;
  ui::Color color;
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class MarkerColour : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerColour, FollowsTheKind) {
  const auto grid = MakeGrid(3, 3);
  Put(*grid, 1, 1, GetParam().kind);
  BoardViews views;
  CraftingMinigameVisualsInitializer{}.InitializeVisuals(grid, {}, views);
  ASSERT_EQ(views.Nodes.size(), 1u);
  EXPECT_EQ(views.Nodes[0]->Color(), GetParam().color);
  EXPECT_EQ(views.Nodes[0]->Position(), grid->GetWorldPosition(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MarkerColour,
                         ::testing::Values(MarkerCase{"start", NodeType::Start, ui::Color::Green()},
                                           MarkerCase{"chip_tile", NodeType::ChipTile, NodeUI::CHIP_TILE_COLOR},
                                           MarkerCase{"capsule", NodeType::Capsule, {0.0f, 0.0f, 1.0f, 1.0f}},
                                           MarkerCase{"obstacle", NodeType::Obstacle, ui::Color::Black()},
                                           MarkerCase{"end", NodeType::End, ui::Color::Red()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardVisuals, ConnectedResourcesAreCyanAndAHighlightedCapsuleRedUntilLeft) {
  const auto grid = MakeGrid(3, 3);
  Put(*grid, 1, 1, NodeType::Capsule);
  BoardViews views;
  CraftingMinigameVisualsInitializer{}.InitializeVisuals(grid, {}, views);
  NodeUI& capsule = *views.Nodes[0];
  capsule.SetActive(true);
  EXPECT_EQ(capsule.Color(), NodeUI::HIGHLIGHT_COLOR);
  capsule.SetConnected(true);
  capsule.SetActive(false);
  EXPECT_EQ(capsule.Color(), NodeUI::CONNECTED_COLOR);
  EXPECT_TRUE(At(*grid, 1, 1).Connected);
  capsule.SetConnected(false);
  EXPECT_EQ(capsule.Color(), NodeUI::GetColorForNodeType(NodeType::Capsule));
}

}  // namespace
