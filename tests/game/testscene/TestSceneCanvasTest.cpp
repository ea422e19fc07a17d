// The test canvas's page stack, its backgrounds and the game's time, and the testing mark it sets
// while it is up: the stack's cases as a table, then what leaving the scene must undo.
#include <functional>

#include "Scripts/Core/Data/Local/PersistentData.h"
#include "TestSceneFixture.h"

namespace {

using Pages = game::TestPageTypes;
using Controller = game::TestSceneCanvasController;

// One run of steps on a freshly opened canvas and the state expected after it. The stack is listed
// from bottom to top, so its last entry is the page that should be showing.
struct StackCase {
  const char* name;
  std::function<void(Controller&)> steps;
  std::vector<Pages> stack;
  Pages open;  // the one page shown, None for none
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class PageStack : public TestSceneTest, public ::testing::WithParamInterface<StackCase> {};

// Every row begins with None alone on the stack, so the expected stacks can be worked out from the
// steps. The visible page, the background and the time scale are all derived from the one open
// field, because they must change together.
TEST_P(PageStack, ShowsThePageOnTopAndStopsTimeWhileOneIsOpen) {
  const StackCase& c = GetParam();
  OpenOver(Scenes::ARScene);
  EXPECT_EQ(Stack(), std::vector<Pages>{Pages::None}) << "None lies at the bottom from the start";
  c.steps(*canvas);
  EXPECT_EQ(Stack(), c.stack);
  // Goes through all the pages, not just the expected one, so a page left showing underneath fails
  // too. No page has the type None, so a row with None demands that all are hidden.
  for (const auto& page : canvas->_allPages)
    EXPECT_EQ(page->gameObject().activeSelf(), page->PageType == c.open) << page->gameObject().name();
  EXPECT_EQ(Active("Background"), c.open != Pages::None);
  EXPECT_EQ(engine::Time::timeScale(), c.open != Pages::None ? 0.0 : 1.0);
}

// The rows follow the stack from its normal use down to running empty. Opening the index pushes
// Direction on None, each ChangePage pushes one more, and going back removes the top entry and
// shows the one below.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageStack,
    ::testing::Values(
        StackCase{"index", [](Controller& c) { c.DebugScreenOpen(); }, {Pages::None, Pages::Direction}, Pages::Direction},
        StackCase{"player_page_from_the_fight_home",
                  [](Controller& c) {
                    c.DebugScreenOpen();
                    c.ChangePage(Pages::ARHome, false);
                    c.ChangePage(Pages::ARPlayer, false);
                  },
                  {Pages::None, Pages::Direction, Pages::ARHome, Pages::ARPlayer}, Pages::ARPlayer},
        StackCase{"back_to_the_fight_home",
                  [](Controller& c) {
                    c.DebugScreenOpen();
                    c.ChangePage(Pages::ARHome, false);
                    c.ChangePage(Pages::ARPlayer, false);
                    c.BackToPreviousPage();
                  },
                  {Pages::None, Pages::Direction, Pages::ARHome}, Pages::ARHome},
        StackCase{"close_completely_closes_all",
                  [](Controller& c) {
                    // Four entries are on the stack by the time it closes: None, Direction, ARHome
                    // and ARPlayer. CloseCompletely removes the upper three and leaves None at the
                    // bottom.
                    c.DebugScreenOpen();
                    c.ChangePage(Pages::ARHome, false);
                    c.ChangePage(Pages::ARPlayer, false);
                    c.CloseCompletely();
                  },
                  {Pages::None}, Pages::None},
        StackCase{"back_from_the_index_leaves_none",
                  [](Controller& c) {
                    // Going back from the index removes Direction only, so None stays. One more
                    // step back would remove None as well, as the next row shows.
                    c.DebugScreenOpen();
                    c.BackToPreviousPage();
                  },
                  {Pages::None}, Pages::None},
        StackCase{"back_from_none_empties_the_stack", [](Controller& c) { c.BackToPreviousPage(); }, {}, Pages::None},
        StackCase{"an_empty_stack_counts_as_none",
                  [](Controller& c) {
                    // The first step back empties the stack; the second and the close then meet an
                    // empty one. Neither may fail, and neither puts None back.
                    c.BackToPreviousPage();
                    c.BackToPreviousPage();
                    c.CloseCompletely();
                  },
                  {}, Pages::None},
        StackCase{"the_index_again_after_the_stack_ran_empty",
                  [](Controller& c) {
                    // Once None has been removed it is not restored, so the index is pushed onto
                    // an empty stack and Direction becomes the bottom entry.
                    c.BackToPreviousPage();
                    c.DebugScreenOpen();
                  },
                  {Pages::Direction}, Pages::Direction}),
    [](const auto& info) { return std::string(info.param.name); });

// The designer data names every control each page and the canvas take, and nothing else.
TEST_F(TestSceneTest, TheShippedLayoutGivesEveryPageAllItsControls) {
  OpenOver(Scenes::Map);
  // Any entry at Warning or above fails the test, so a control the pages complain about not
  // finding shows up here with its own message.
  for (const auto& entry : log.Entries())
    EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;
  ASSERT_EQ(canvas->_allPages.size(), 8u);
  // Fixes the rule that a page's index is its type less one. The tests that reach into _allPages
  // by number depend on it, so reordering the pages in the layout would break them.
  for (int type = 1; type <= 8; ++type)
    EXPECT_EQ(canvas->_allPages[static_cast<std::size_t>(type - 1)]->PageType, static_cast<Pages>(type));
  EXPECT_EQ(canvas->_backGroundObjects.size(), 1u);
}

// The number of pages to close is the stack's size with None counted: after going back it holds
// None and Direction, hence 2. The close leaves None, and the following step back removes that and
// reports the empty stack.
TEST_F(TestSceneTest, BackLogsThePageItReturnsToAndAnEmptyStack) {
  OpenOver(Scenes::ARScene);
  canvas->DebugScreenOpen();
  canvas->ChangePage(Pages::ARHome, false);
  canvas->BackToPreviousPage();
  EXPECT_TRUE(log.Contains("[Test Canvas Controller] prevPageType Direction"));
  canvas->CloseCompletely();
  EXPECT_TRUE(log.Contains("[Test Canvas Controller] pages to close -> 2"));
  canvas->BackToPreviousPage();
  EXPECT_TRUE(log.Contains("[Test Canvas Controller] no page left in the stack"));
}

// Drives the canvas through its buttons instead of calling the controller, so a button wired to
// the wrong method is caught here. The route is index, fitness page, back to the index, then
// close, after which time must run again.
TEST_F(TestSceneTest, TheCanvasButtonsWorkThePagesAsAFingerWould) {
  OpenOver(Scenes::Map);
  EXPECT_FALSE(Active("Background/BackButton")) << "shown only while a page is open";
  Press("DebugButton");
  EXPECT_TRUE(Active("DirectionPage"));
  Press("DirectionPage/FitnessButton");
  EXPECT_TRUE(Active("FitnessPage"));
  Press("Background/BackButton");
  EXPECT_TRUE(Active("DirectionPage"));
  Press("Background/CloseButton");
  EXPECT_FALSE(Active("DirectionPage"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0);
}

// The index offers the pages of the scene under it only.
TEST_F(TestSceneTest, TheIndexOffersThePagesOfTheActiveScene) {
  // Both scenes are visited in one test so that each button is seen enabled in one and disabled in
  // the other. A button that ignored the scene would fail in one of the two rounds.
  for (const Scenes scene : {Scenes::Map, Scenes::ARScene}) {
    OpenOver(scene);
    canvas->DebugScreenOpen();
    const bool onMap = scene == Scenes::Map;
    for (const char* button : {"FitnessButton", "LevelingButton", "MapButton"})
      EXPECT_EQ(ui::UiDriver::IsInteractable(std::string(kCanvas) + "DirectionPage/" + button).value(), onMap) << button;
    for (const char* button : {"ARButton", "ARMovementButton"})
      EXPECT_EQ(ui::UiDriver::IsInteractable(std::string(kCanvas) + "DirectionPage/" + button).value(), !onMap) << button;
    EXPECT_TRUE(log.Contains(std::string("[active Scene] what is the current active Scene ") +
                             game::SceneLoader::SceneName(scene)));
    // The canvas is closed and its scene unloaded before the next round, and the frames let the
    // unload finish, so the second scene gets a canvas of its own.
    canvas->CloseCompletely();
    game::SceneLoader::UnloadScene(Scenes::TestScene);
    Frames(3);
  }
}

// Leaving the test scene with a page open must never leave the game frozen, nor marked as testing.
struct LeaveCase {
  // A way of leaving that does not go through CloseCompletely. Both the fixture and the canvas are
  // handed over, though the rows here need at most the canvas.
  const char* name;
  std::function<void(TestSceneTest&, Controller&)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingTheCanvas : public TestSceneTest, public ::testing::WithParamInterface<LeaveCase> {};

// The mark is set as soon as the canvas is up, even before a page opens, whereas time stops only
// with a page. The time scale is asserted to be 0 first, so that the later 1 proves it was
// restored and not simply never changed.
TEST_P(LeavingTheCanvas, WithAPageOpenRestoresTimeAndClearsTheMark) {
  OpenOver(Scenes::Map);
  EXPECT_TRUE(game::PersistentData().IsTesting()) << "marked while the canvas is up";
  canvas->DebugScreenOpen();
  ASSERT_EQ(engine::Time::timeScale(), 0.0);
  GetParam().leave(*this, *canvas);
  Frames(3);
  EXPECT_EQ(engine::Time::timeScale(), 1.0);
  EXPECT_FALSE(game::PersistentData().IsTesting());
}

// Unloading destroys the canvas and hiding only deactivates it, so the clean-up has to work in
// both cases. Moving it to where only one of them reaches would leave the other with a frozen
// game.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingTheCanvas,
                         ::testing::Values(LeaveCase{"scene_unloaded",
                                                     [](TestSceneTest&, Controller&) {
                                                       game::SceneLoader::UnloadScene(game::SceneLoader::Scenes::TestScene);
                                                     }},
                                           LeaveCase{"canvas_hidden",
                                                     [](TestSceneTest&, Controller& c) {
                                                       c.gameObject().SetActive(false);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TestSceneTest, AStatusLineIsGreenOnSuccessRedOnFailureAndHidesOnGameTime) {
  OpenOver(Scenes::Map);
  canvas->DebugScreenOpen();
  canvas->ChangePage(Pages::Map, false);
  // Index 3 holds the page of type 4, and the assertion stops the test if the order has changed,
  // before the status checks run on the wrong page.
  auto page = canvas->_allPages[3];
  ASSERT_EQ(page->PageType, Pages::Map);
  page->SetStatusText({false, "No spaceship spawner"});
  EXPECT_EQ(page->_statusText->color(), game::STATUS_FAILURE_COLOR);
  EXPECT_EQ(Read("MapPage/StatusText"), "No spaceship spawner");
  // A second status replaces the first without a wait, and its colour must follow the new result
  // instead of staying red.
  page->SetStatusText({true, "done"});
  EXPECT_EQ(page->_statusText->color(), game::STATUS_SUCCESS_COLOR);
  // The status line's timer counts game time, which is stopped, so even 5 seconds don't hide it
  // while the page is open through the canvas.
  engine->RunFor(5);
  EXPECT_TRUE(Active("MapPage/StatusText")) << "game time stands still while the page is open";
  canvas->CloseCompletely();
  // Closing the canvas starts time again but also hides the page. Opening the page directly, not
  // through the canvas, shows it while time keeps running, so the line's disappearance within 2.5
  // seconds is due to its own timer.
  page->Open(false);
  engine->RunFor(2.5);
  EXPECT_FALSE(Active("MapPage/StatusText"));
}

}  // namespace
