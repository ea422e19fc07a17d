/*
 * Checks the fight canvas by raising the events it listens to and reading back its current page,
 * the objects that are active and the log. The fixture builds the canvas with a disabled scanning
 * controller, so a phase changes only when a test invokes that controller's event. Tests call the
 * canvas directly for what does not come from scanning: the countdown, the end pages, the run-away
 * pop-up and the invasion widget. The last test builds no such fixture; it loads the fight scene
 * through the scene loader and restarts it.
 */
#include "game/tutorial/StubTutorial.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARObjectAligner.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/DestroyedItemPopup.h"
#include "Scripts/AR/EndScreenPage.h"
#include "Scripts/AR/FightCanvasLayout.h"
#include "Scripts/Core/Data/Local/RuntimeSharedVariables.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Timers/TimerDisplay.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Manager/XRManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/UI/Loading/SceneCanvas.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "helpers/EngineTest.h"

namespace {

using game::EndPageType;
using Page = game::GameCanvasPageNumber;

// The designed canvas with a scanning controller of its own whose events the test raises.
class CanvasPagesTest : public EngineTest {
 protected:
  // The canvas is made inside a scene builder and loaded additively on top of the empty boot
  // scene. The controller has to exist before BuildFightCanvas receives it, and the two frames
  // after loading let the new components start before a test raises events.
  void SetUp() override {
    BootEmpty();
    engine::SceneManager::Register("Fight", [this](engine::Scene&) {
      scanning = engine::GameObject::Create("Scanning")->AddComponent<game::ARScanningController>();
      scanning->SetEnabled(false);  // its own sequence stays out of the way
      canvasObject = game::MakeSceneCanvas(game::SceneLoader::Scenes::ARScene);
      canvas = game::BuildFightCanvas(canvasObject, scanning, {});
    });
    const auto load = engine::SceneManager::LoadSceneAsync("Fight", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(engine->RunUntil([&] { return load->isDone(); }, 1.0));
    Frames(2);
  }
  // True only when the object and all its parents are active, so a child of a hidden page counts
  // as hidden. A path that finds nothing also gives false, so a negative result does not show that
  // the path exists.
  bool Shown(const std::string& path) const {
    const auto object = canvasObject->Find(path);
    return object && object->activeInHierarchy();
  }
  std::string CountDownText() const { return canvas->_countDownText->text(); }

  // Filled by the scene builder while the scene loads, so they are usable only once SetUp has
  // finished.
  engine::Ref<game::ARScanningController> scanning;
  engine::Ref<engine::GameObject> canvasObject;
  engine::Ref<game::ARGameCanvasController> canvas;
};

TEST_F(CanvasPagesTest, EachPhaseShowsItsPageAndTheRunAwayPopUpComesBackToIt) {
  EXPECT_EQ(canvas->CurrentPage(), Page::InitScan);
  EXPECT_TRUE(Shown("WaitingBeforeScanPage"));

  // From here each event stands for the end of one scanning phase. They are raised in the order of
  // a real run: waiting, scanning, choosing a spawn, aligning, counting down, fighting.
  scanning->OnDoneInitWait.Invoke();
  EXPECT_EQ(canvas->CurrentPage(), Page::ScanUI);
  EXPECT_TRUE(Shown("ScanUI"));
  EXPECT_FALSE(Shown("WaitingBeforeScanPage"));
  scanning->OnDoneSpawning.Invoke();
  EXPECT_EQ(canvas->CurrentPage(), Page::ChooseSpawnPage);
  scanning->OnSpawnChosen.Invoke();
  EXPECT_EQ(canvas->CurrentPage(), Page::AlignPage);
  EXPECT_TRUE(Shown("AlignPage") && Shown("DirectUI"));

  // The pop-up hides the page beneath it but leaves the current page number alone. Closing it
  // relies on that number to bring back both AlignPage and the arrows in DirectUI.
  canvas->TurnOnRunAwayPage();
  EXPECT_TRUE(canvas->IsRunAwayPageOpen());
  EXPECT_TRUE(Shown("RunAwayRequestPage"));
  EXPECT_FALSE(Shown("AlignPage"));
  EXPECT_EQ(canvas->CurrentPage(), Page::AlignPage) << "an overlay";
  canvas->TurnOffRunAwayPage();
  EXPECT_TRUE(Shown("AlignPage") && Shown("DirectUI"));
  EXPECT_FALSE(Shown("RunAwayRequestPage"));

  // The value carried by the event is the length of the countdown in seconds.
  scanning->OnSpawnAligned.Invoke(5);
  EXPECT_EQ(canvas->CurrentPage(), Page::CountDown);
  scanning->OnStartFight.Invoke(glm::vec3(0.0f));
  EXPECT_EQ(canvas->CurrentPage(), Page::GameUI);
  EXPECT_TRUE(Shown("GameUI"));
  EXPECT_FALSE(Shown("CountDownPage"));
}

TEST_F(CanvasPagesTest, ATimeOutOrARefusedCameraShowsItsPopUp) {
  scanning->OnDoneInitWait.Invoke();
  scanning->OnTimeout.Invoke();
  EXPECT_EQ(canvas->CurrentPage(), Page::TimeoutPage);
  EXPECT_TRUE(Shown("TimeoutPage"));
  EXPECT_FALSE(Shown("ScanUI"));
  // Trying again goes back to the scan page without another DoneInitWait event, and the time-out
  // pop-up has to be gone by then.
  canvas->ScanAgain();
  EXPECT_EQ(canvas->CurrentPage(), Page::ScanUI);
  EXPECT_FALSE(Shown("TimeoutPage"));
  scanning->OnCameraAccessNotGiven.Invoke();
  EXPECT_EQ(canvas->CurrentPage(), Page::NoCamAccess);
  EXPECT_TRUE(Shown("NoCameraAccessPage"));
}

TEST_F(CanvasPagesTest, WhileTheScanningTutorialPlaysTheChooseAndAlignPagesAreItsOwn) {
  auto* tutorials = game::TutorialManager::Instance();
  // The stub has to be in the list before the tutorial with its ID is instantiated. The assertion
  // below makes sure it really counts as playing, since the rest of the test depends on that.
  tutorials->TutorialList.push_back(StubTutorial(game::TutorialID::Scanning, "ScanningTutorial"));
  tutorials->InstantiateTutorial(game::TutorialID::Scanning, false);
  ASSERT_TRUE(tutorials->IsTutorialPlaying(game::TutorialID::Scanning));
  // The same three events lead to AlignPage when no tutorial plays. Here the canvas stays on
  // ScanUI, and the tutorial drives arrows and windows through its own calls.
  scanning->OnDoneInitWait.Invoke();
  scanning->OnDoneSpawning.Invoke();
  scanning->OnSpawnChosen.Invoke();
  EXPECT_EQ(canvas->CurrentPage(), Page::ScanUI);
  canvas->TutorialSetSideArrows(true);
  EXPECT_TRUE(Shown("DirectUI/LeftArrow") && Shown("DirectUI/RightArrow"));
  EXPECT_FALSE(Shown("DirectUI/UpArrow") || Shown("DirectUI/DownArrow"));
  canvas->TutorialHideAllWindows();
  EXPECT_FALSE(Shown("ScanUI"));
}

// The verdict comes from the XR manager's shared event and not from the scanning controller, so
// the notice can appear on whatever page is open.
TEST_F(CanvasPagesTest, TheLowLightNoticeFollowsTheSessionsVerdict) {
  game::XRManager::OnLowLightCheck().Invoke(true);
  EXPECT_TRUE(Shown("LowLightNotification"));
  game::XRManager::OnLowLightCheck().Invoke(false);
  EXPECT_FALSE(Shown("LowLightNotification"));
}

TEST_F(CanvasPagesTest, AfterHideScanUITimeOutsAndCameraRefusalsShowNothing) {
  scanning->OnDoneInitWait.Invoke();
  // The page number stays at ScanUI after the hiding. Both later events would otherwise change it
  // to TimeoutPage and NoCamAccess, so an unchanged number shows that they were ignored.
  canvas->HideScanUI();
  scanning->OnTimeout.Invoke();
  scanning->OnCameraAccessNotGiven.Invoke();
  EXPECT_EQ(canvas->CurrentPage(), Page::ScanUI);
}

TEST_F(CanvasPagesTest, TheCountDownShowsFiveToZeroAndARestartCountsFromItsNewValue) {
  canvas->SwapToCountDown(5);
  EXPECT_TRUE(log.Contains("[Audio] Sfx: plays \"Sfx/Fight/Countdown\" at volume 1"));
  // The first text is taken before a frame runs, so the countdown has to show 5 at once and not a
  // second later.
  std::vector<std::string> shown{CountDownText()};
  // Samples once a second and stores a text only when it differs from the last one. Five seconds
  // lead from 5 to 0; the sixth would add another entry if the count went on below 0.
  for (int i = 0; i < 6; ++i) {
    engine->RunFor(1.0);
    if (shown.back() != CountDownText()) shown.push_back(CountDownText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  // The restart must replace the old count. One second after starting at 3 the text has to be 2,
  // with nothing left of the earlier run.
  canvas->SwapToCountDown(3);
  EXPECT_EQ(CountDownText(), "3");
  engine->RunFor(1.0);
  EXPECT_EQ(CountDownText(), "2");
}

// A word from the aligner and the arrows expected to be lit after it, given the arrows that the
// test lights beforehand.
struct ArrowCase {
  const char* word;
  bool up, down, left, right;
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.word; }
class Arrows : public CanvasPagesTest, public ::testing::WithParamInterface<ArrowCase> {};

// Up and down are lit first, so a word such as "left" has to switch those two off as well as its
// own arrow on. The word travels through the aligner's shared event, as it does in a fight.
TEST_P(Arrows, TheAlignersWordLightsItsArrows) {
  canvas->DisplayArrow(true, true, false, false);  // what another word left
  const auto& c = GetParam();
  game::ARObjectAligner::OnAlignUpdate().Invoke(c.word);
  EXPECT_TRUE(Shown("DirectUI"));
  EXPECT_EQ(Shown("DirectUI/UpArrow"), c.up);
  EXPECT_EQ(Shown("DirectUI/DownArrow"), c.down);
  EXPECT_EQ(Shown("DirectUI/LeftArrow"), c.left);
  EXPECT_EQ(Shown("DirectUI/RightArrow"), c.right);
}

// "behind" lights both side arrows, as turning either way helps, and "found" clears all four.
// "sideways" is a word the canvas does not know: it changes nothing, so the up and down arrows lit
// beforehand remain.
INSTANTIATE_TEST_SUITE_P(Words, Arrows,
                         ::testing::Values(ArrowCase{"up", true, false, false, false},
                                           ArrowCase{"down", false, true, false, false},
                                           ArrowCase{"left", false, false, true, false},
                                           ArrowCase{"right", false, false, false, true},
                                           ArrowCase{"behind", false, false, true, true},
                                           ArrowCase{"found", false, false, false, false},
                                           ArrowCase{"sideways", true, true, false, false}),
                         [](const auto& p) { return std::string(p.param.word); });

// One ending with what it should produce. The content field names the child object that holds the
// page's texts, and isDead decides whether the glass-shatter sound is expected too.
struct EndCase {
  const char* name;
  EndPageType page;
  bool isDead;
  double delay;  // seconds until the page is made; 0: the next frame
  const char* sound;
  const char* content;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
class EndPages : public CanvasPagesTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndPages, ComeAfterTheirDelayWithTheirContentAndSound) {
  const auto& c = GetParam();
  int pressed = 0;
  canvas->SetEndPage(c.isDead, c.page, "Status", "Outcome", "Continue", [&] { ++pressed; });
  // Only the first request counts. If this one took over, the status text would read "Again" and
  // the press at the end would not raise the counter.
  canvas->SetEndPage(false, EndPageType::PlayerRunAway, "Again", "Again", "Again", {});  // ignored
  if (c.delay > 0) {
    engine->RunFor(c.delay - 0.05);
    EXPECT_FALSE(canvas->EndPage()) << "not before its delay";
    engine->RunFor(0.1);
  } else {
    Frames(2);
  }
  ASSERT_TRUE(canvas->EndPage());
  EXPECT_EQ(canvas->CurrentPage(), Page::EndPage);
  auto& page = *canvas->EndPage();
  EXPECT_TRUE(page.gameObject().Find(c.content)->activeSelf());
  EXPECT_EQ(page.gameObject().Find("PlayerDeathFooter")->activeSelf(), c.page == EndPageType::PlayerDeath);
  // The texts are looked up below the content object, for example "AlienDeath/Status", so the
  // words have to land in the section of this ending and not just anywhere on the page.
  EXPECT_EQ(page.gameObject().Find(std::string(c.content) + "/Status")->GetComponent<ui::Text>()->text(), "Status");
  EXPECT_TRUE(log.Contains(std::string("[Audio] Sfx: plays \"") + c.sound + "\" at volume 1"));
  EXPECT_EQ(log.Contains("[Audio] Sfx: plays \"Sfx/Fight/GlassShatter\" at volume 1"), c.isDead);
  EXPECT_FALSE(page.ActionButton()->interactable()) << "until the report is settled";
  canvas->ToggleEndScreenButton(true);
  EXPECT_TRUE(page.ActionButton()->interactable());
  // Raises the click event directly, without a pointer press. The counter then shows that the
  // callback given to SetEndPage is bound to the button and runs once per click.
  page.ActionButton()->onClick.Invoke();
  EXPECT_EQ(pressed, 1);
}

// Just player_death has isDead set, so it alone expects the extra shatter sound and the footer.
// Both alien endings share the reward sound, while dying and running away share the losing one.
INSTANTIATE_TEST_SUITE_P(
    Endings, EndPages,
    ::testing::Values(EndCase{"player_death", EndPageType::PlayerDeath, true, 1.667, "Sfx/Rewards/Lose", "PlayerDeath"},
                      EndCase{"alien_death", EndPageType::AlienDeathPage, false, 1.0, "Sfx/Rewards/Reward", "AlienDeath"},
                      EndCase{"alien_caught", EndPageType::AlienCaughtPage, false, 2.0, "Sfx/Rewards/Reward", "AlienCaught"},
                      EndCase{"run_away", EndPageType::PlayerRunAway, false, 0.0, "Sfx/Rewards/Lose", "PlayerRunAway"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CanvasPagesTest, AReportSettledBeforeTheEndPageMakesItWithItsButtonEnabled) {
  // There is no page to enable yet, so the call is logged and its value remembered. The page made
  // later must start with that value; otherwise its button would stay disabled, as no second call
  // comes.
  canvas->ToggleEndScreenButton(true);
  EXPECT_TRUE(log.Contains("[ARGameCanvas] end page not instantiated"));
  canvas->SetEndPage(false, EndPageType::PlayerRunAway, "You Ran Away!", "You dont leave with what your brought",
                     "Continue", [] {});
  Frames(2);
  ASSERT_TRUE(canvas->EndPage());
  EXPECT_TRUE(canvas->EndPage()->ActionButton()->interactable());
  EXPECT_EQ(canvas->EndPage()->gameObject().Find("PlayerRunAway/Outcome")->GetComponent<ui::Text>()->text(),
            "You dont leave with what your brought");
  // Once an end page is up, the request is dropped and the run-away page does not open over it.
  canvas->TurnOnRunAwayPage();
  EXPECT_FALSE(canvas->IsRunAwayPageOpen()) << "nothing to run from after the end";
}

TEST_F(CanvasPagesTest, DestroyedItemsAreListedOneSlotEachAlsoWithoutACatalogEntry) {
  // One event carries three items, each with an amount of 1, and has to give three slots in the
  // same order. The IDs are not in the catalog, so each name falls back to the ID.
  game::DataEvents::OnItemDestroyedInvoked({game::ItemInfo(false, 1, "weapon_gone", "", std::vector<int>{1}),
                                           game::ItemInfo(false, 1, "shield_gone", "", std::vector<int>{2}),
                                           game::ItemInfo(false, 1, "potion_gone", "", std::vector<int>{3})});
  ASSERT_TRUE(canvas->DestroyItemPopup());
  const auto& slots = canvas->DestroyItemPopup()->DeletedItems();
  ASSERT_EQ(slots.size(), 3u);
  for (const auto& slot : slots) EXPECT_EQ(slot->_amount->text(), "1");
  EXPECT_EQ(slots[1]->_name->text(), "shield_gone") << "an item the catalog does not know goes by its friendly ID";
  // The popup is gone one frame after hiding, so its slots are read before this point.
  canvas->DestroyItemPopup()->Hide();
  Frames(1);
  EXPECT_FALSE(canvas->DestroyItemPopup());
}

}  // namespace

namespace {

class InvasionWidget : public CanvasPagesTest {
 protected:
  bool WidgetShown() const { return Shown("InvasionWidget"); }
};

TEST_F(InvasionWidget, StaysHiddenWithoutAnInvasion) {
  // An empty value means that no outcome is known yet; true and false stand for won and lost. With
  // no invasion recorded, the widget stays hidden.
  canvas->SetInvasionUI(std::nullopt);
  EXPECT_FALSE(WidgetShown());
}

TEST_F(InvasionWidget, CountsTheAliensLeftWithTheHubsTimerAndShowsTheOutcome) {
  // The invasion has to be recorded before the canvas is asked to show it. Its hub ID is also the
  // name of the timer made next, and this match is how the widget finds the timer.
  game::RuntimeSharedVariables::UpdateLastInvasionInfo(true, "u24mfp67", 4);
  const auto timer = game::TimerManager::Instance()->CreateTimer("u24mfp67", engine::Time::UtcNow() + std::chrono::minutes(5),
                                                                 game::TimerType::Hub);
  canvas->SetInvasionUI(std::nullopt);
  EXPECT_TRUE(WidgetShown());
  EXPECT_EQ(canvas->_invasionAlienCount->text(), "4");
  ASSERT_TRUE(canvas->_invasionTimer);
  EXPECT_EQ(canvas->_invasionTimer->AssignedTimer, timer);
  EXPECT_TRUE(Shown("InvasionWidget/Timer"));

  // The outcome replaces the running display: the count and the timer are hidden, and the sprite
  // changes together with its text.
  canvas->SetInvasionUI(true);
  EXPECT_EQ(canvas->_invasionsUI->sprite(), "invasion_won");
  EXPECT_TRUE(Shown("InvasionWidget/WonText"));
  EXPECT_FALSE(Shown("InvasionWidget/LostText"));
  EXPECT_FALSE(Shown("InvasionWidget/AliensLeft")) << "no count after the outcome";
  EXPECT_FALSE(Shown("InvasionWidget/Timer"));
}

// A missing timer must not stop the widget. The log names the hub, the count of 2 still appears,
// and the outcome can be shown later as usual.
TEST_F(InvasionWidget, AHubWithoutATimerIsLoggedAndTheCountStillShows) {
  game::RuntimeSharedVariables::UpdateLastInvasionInfo(true, "u24nohub", 2);
  canvas->SetInvasionUI(std::nullopt);
  EXPECT_TRUE(log.Contains("[ArGameCanvasController] cannot find timer for the invaded hub u24nohub!"));
  EXPECT_EQ(canvas->_invasionAlienCount->text(), "2");
  canvas->SetInvasionUI(false);
  EXPECT_EQ(canvas->_invasionsUI->sprite(), "invasion_lost");
  EXPECT_TRUE(Shown("InvasionWidget/LostText"));
}

}  // namespace

namespace {

class SceneRestart : public EngineTest {};

// Counts how often the scene's builder runs. The first load makes it 1 and one restart makes it 2;
// the second request arrives while the first is still at work and is turned away with a log line.
TEST_F(SceneRestart, TurnsTheSessionOffAndOnAndMakesTheFightSceneAnewOnceAtATime) {
  engine::SceneManager::Register("Boot", [](engine::Scene&) {
    engine::GameObject::Create("XRManager")->AddComponent<game::XRManager>();
  });
  engine->Boot("Boot");
  // The AR manager learns only after some time whether the device supports AR, so the test waits
  // for that before loading the fight scene.
  ASSERT_TRUE(engine->RunUntil([] { return game::XRManager::Instance()->IsCompatibilityKnown(); }, 1.0));
  int builds = 0;
  engine::Ref<game::ARGameCanvasController> canvas;
  engine::SceneManager::Register("ARScene", [&](engine::Scene&) {
    ++builds;
    canvas = game::BuildFightCanvas(game::MakeSceneCanvas(game::SceneLoader::Scenes::ARScene), {}, {});
  });
  game::SceneLoader::LoadScene(game::SceneLoader::Scenes::ARScene, true, true);
  ASSERT_TRUE(engine->RunUntil([&] { return static_cast<bool>(canvas); }, 2.0));
  canvas->ResetScene();
  canvas->ResetScene();
  EXPECT_TRUE(log.Contains("[Controller] restart in process"));
  // Waiting for the count alone is not enough: the canvas reference must also point to a live
  // object, which shows that the new scene's canvas was built.
  ASSERT_TRUE(engine->RunUntil([&] { return builds == 2 && static_cast<bool>(canvas); }, 5.0));
  EXPECT_TRUE(game::XRManager::Instance()->IsARActive) << "switched on again";
  int loaded = 0;
  // Each comparison adds 1 for a loaded scene of that name. A total of 1 means that the old fight
  // scene was unloaded and not left beside the new one.
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) loaded += engine::SceneManager::GetSceneAt(i)->name() == "ARScene";
  EXPECT_EQ(loaded, 1);
}

}  // namespace
