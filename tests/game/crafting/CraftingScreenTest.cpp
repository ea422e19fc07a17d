// The minigame screen in the engine: a generated, drawn board, the two modes and their switch, the
// swipe entry, and the clamping of the scroll view in spectate mode.
#include <gtest/gtest.h>

#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/UI/MapUI/Crafting/CraftingMinigameScreen.h"
#include "helpers/EngineTest.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

namespace {

using namespace game::crafting;

// Runs the minigame screen inside a booted engine and checks it through its public state after a
// number of frames. The fixture builds a canvas, a scroll view and its content, then MakeScreen
// adds the screen component, hands it the scroll view and seed, and steps one frame so that the
// board exists. The tests share the content transform as their measure of movement: the board
// travels under a fixed screen centre, so the cursor's place is read from the content's position.
// Traverse mode must be entered before a swipe can walk.
class CraftingScreenTest : public EngineTest {
 protected:
  CraftingScreenTest() {
    BootEmpty();
    auto canvas = ui::CreateUiObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto view = ui::CreateUiObject("Board", canvas);
    view->GetComponent<ui::RectTransform>()->FillParent();
    auto contentObject = ui::CreateUiObject("Content", view);
    content = contentObject->GetComponent<ui::RectTransform>();
    scroll = view->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetMovementType(ui::MovementType::Unrestricted);
    screenObject = engine::GameObject::Create("CraftingMinigame");
  }
  // The screen on a board whose cell (0, 0) lies under the screen centre.
  engine::Ref<CraftingMinigameScreen> MakeScreen(std::uint32_t seed = 1) {
    // The position is set before the screen's first frame, because the board takes its origin from
    // the content. The fields below must also be filled before Frames(1), which is when the board
    // is generated.
    content->transform().SetPosition(glm::vec3(540.0f, 960.0f, 0.0f));
    auto screen = screenObject->AddComponent<CraftingMinigameScreen>();
    screen->_scrollRect = scroll;
    screen->_seed = seed;
    Frames(1);
    return screen;
  }
  // The first direction that has a move, for a swipe that walks.
  static SwipeDirectionType AnyMove(const CraftingMinigameScreen& screen) {
    // Takes the front entry without a check, so the list of moves must not be empty. The tests
    // call it after they have entered traverse mode.
    return screen.MovementHandler()->EdgeMoves().Entries().front().second;
  }

  engine::Ref<ui::RectTransform> content;
  engine::Ref<ui::ScrollRect> scroll;
  engine::Ref<engine::GameObject> screenObject;
};

TEST_F(CraftingScreenTest, StartsInSpectateModeOnADrawnGeneratedBoard) {
  auto screen = MakeScreen();
  ASSERT_NE(screen->GetGrid(), nullptr);
  EXPECT_TRUE(screen->IsSpectating());
  EXPECT_FALSE(screen->Views().Edges.empty());
  EXPECT_FALSE(screen->Views().Nodes.empty());
  EXPECT_EQ(screen->GetCenterOfScreen(), glm::vec3(540.0f, 960.0f, 0.0f));
  EXPECT_EQ(screen->GetGrid()->GetWorldPosition(0, 0), glm::vec3(540.0f, 960.0f, 0.0f));
}

TEST_F(CraftingScreenTest, ASwipeInTraverseModeLocksTheModeSwitchUntilTheCursorSettles) {
  auto screen = MakeScreen();
  screen->SwapToTraverseMode();
  EXPECT_FALSE(screen->IsSpectating());
  EXPECT_FALSE(scroll->enabled());
  ASSERT_FALSE(screen->MovementHandler()->EdgeMoves().empty());
  screen->HandleSwipe(AnyMove(*screen));
  EXPECT_FALSE(screen->CanSwapModes());
  screen->SwapToSpectateMode();
  EXPECT_FALSE(screen->IsSpectating()) << "refused while the cursor moves";
  // Sixty frames are the time allowed for the cursor to reach the next corner. Before that the
  // switch is refused, afterwards one edge counts as traversed and both modes are open again.
  Frames(60);
  EXPECT_TRUE(screen->CanSwapModes());
  EXPECT_EQ(screen->MovementHandler()->TraversedEdges().size(), 1u);
  screen->SwapToSpectateMode();
  EXPECT_TRUE(screen->IsSpectating());
  EXPECT_TRUE(scroll->enabled());
}

TEST_F(CraftingScreenTest, HearsTheTouchLayersSwipesOnlyInTraverseMode) {
  auto screen = MakeScreen();
  auto* input = game::PlayerInputManager::Instance();
  ASSERT_NE(input, nullptr);
  screen->SwapToTraverseMode();
  const SwipeDirectionType move = AnyMove(*screen);
  input->OnSwipe.Invoke(move);
  Frames(60);
  EXPECT_EQ(screen->MovementHandler()->TraversedEdges().size(), 1u);
  screen->SwapToSpectateMode();
  // The direction is taken from the current list of moves, so the unchanged count below comes from
  // the mode and not from a swipe that has no edge to follow.
  input->OnSwipe.Invoke(AnyMove(*screen));
  Frames(60);
  EXPECT_EQ(screen->MovementHandler()->TraversedEdges().size(), 1u) << "no swipes while spectating";
}

TEST_F(CraftingScreenTest, AnIgnoredSwipeSettlesAtOnce) {
  auto screen = MakeScreen();
  screen->SwapToTraverseMode();
  screen->HandleSwipe(SwipeDirectionType::Left);  // no edge from a cell's middle is horizontal
  // No frame passes between the swipe and this check, so the lock must already be open when
  // HandleSwipe returns.
  EXPECT_TRUE(screen->CanSwapModes());
}

TEST_F(CraftingScreenTest, LeavingAndEnteringTraverseModeKeepsTheCursor) {
  auto screen = MakeScreen();
  screen->SwapToTraverseMode();
  screen->HandleSwipe(AnyMove(*screen));
  Frames(60);
  // In traverse mode the content's position stands for the cursor's corner. Scrolling by (120,
  // -40) in spectate mode must not change that corner, so the way back has to restore this exact
  // position.
  const glm::vec3 cursorPosition = content->transform().position();
  screen->SwapToSpectateMode();
  content->transform().SetPosition(cursorPosition + glm::vec3(120.0f, -40.0f, 0.0f));  // scrolled about
  screen->SwapToTraverseMode();
  EXPECT_EQ(content->transform().position(), cursorPosition);
}

TEST_F(CraftingScreenTest, WhileTheBoardMovesItIsPulledBackUnderTheScreenCentre) {
  auto screen = MakeScreen();
  content->transform().SetPosition(glm::vec3(700.0f, 960.0f, 0.0f));  // cell (0, 0) right of the centre
  // The velocity points right, away from the centre, so a smaller x after three frames can only
  // come from the pull back towards 540.
  scroll->SetVelocity(glm::vec2(5.0f, 0.0f));
  const float before = content->transform().position().x;
  Frames(3);
  const float after = content->transform().position().x;
  EXPECT_LT(after, before);
  EXPECT_NE(screen->GetGrid()->GetOriginPosition().x, 540.0f) << "the board's origin follows the content";
  // Nearly still: no more correction.
  scroll->StopMovement();
  // With the scroll view stopped and disabled nothing else moves the content, so a correction that
  // still ran would show up as a changed x.
  scroll->SetEnabled(false);
  const float still = content->transform().position().x;
  Frames(3);
  EXPECT_EQ(content->transform().position().x, still);
}

TEST_F(CraftingScreenTest, WithoutAPlayableBoardTheScreenSaysSoAndStaysIdle) {
  content->transform().SetPosition(glm::vec3(540.0f, 960.0f, 0.0f));
  auto screen = screenObject->AddComponent<CraftingMinigameScreen>();
  screen->_scrollRect = scroll;
  screen->_seed = 4;
  // Removes the key instead of setting its count to zero. A count of zero still gives a board,
  // while a missing key makes the settings invalid and leaves the grid null.
  screen->_specialNodeData.erase(NodeType::Capsule);
  Frames(1);
  EXPECT_EQ(screen->GetGrid(), nullptr);
  EXPECT_TRUE(log.Contains("[CraftingMinigameScreen] - No board to play"));
  // Without a grid both calls must return without touching a board, and the screen remains in
  // spectate mode.
  screen->SwapToTraverseMode();
  screen->HandleSwipe(SwipeDirectionType::Up);
  EXPECT_TRUE(screen->IsSpectating());
}

}  // namespace
