// The hub screen against the embedded service: the visit, the state table, rooms once each and
// only after a successful visit, the invasion start with its shared timer, the development attack.
#include <nlohmann/json.hpp>

#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/MapUI/Canvas/InGameCanvasController.h"
#include "Scripts/UI/MapUI/Hub/UIHubScreen.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "game/backend_manager/SentCalls.h"
#include "ui/UiObject.h"

namespace {

using game::HubState;
using nlohmann::json;

// One id serves as the hub's, the timer's and the one in the visit answer, so that the screen can
// match all three.
constexpr const char* kHubId = "u241jz8c";

// Lays out a hub screen by hand, opens it on one shared hub and then plays the backend's answers
// and the map's events against it. SetUp prepares a successful visit; a test that wants another
// answer replaces it before opening the screen, because opening is what sends the visit.
class HubScreenTest : public FunctionsTest {
 protected:
  void SetUp() override {
    FunctionsTest::SetUp();
    engine::Templates::Register({"JailRoom", [](engine::GameObject& root) { root.AddComponent<game::UIJailHubRoom>(); }});
    RegisterRoom("HealRoom", true);
    RegisterRoom("TaskRoom", false);
    auto hubObject = engine::GameObject::Create("Hub");
    hub = hubObject->AddComponent<game::Hub>();
    hub->Info.UniqueId = kHubId;
    hub->Info.Name = "Fountain";
    VisitAnswers(true);
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);
  }
  // The rooms are bare components without their inner objects, enough to tell whether one was
  // opened or closed. The flag is captured by value because the builder runs long after this
  // method has returned.
  static void RegisterRoom(const std::string& name, bool hubRoom) {
    engine::Templates::Register({name, [hubRoom](engine::GameObject& root) {
                                   if (hubRoom) root.AddComponent<game::UIHealRoom>();
                                   else root.AddComponent<game::UITaskRoom>();
                                 }});
  }
  void VisitAnswers(bool succeed) {
    if (succeed)
      AnswerWith("OnHubVisited", json{{"HubInfo", {{"UniqueId", kHubId}}}, {"SaveTime", NextSaveTime()}});
    else
      AnswerWith("OnHubVisited", std::nullopt);
  }
  static engine::Ref<ui::Button> Button(const std::string& name, const engine::Ref<engine::GameObject>& parent) {
    auto object = ui::CreateUiObject(name, parent);
    object->AddComponent<ui::Image>();
    return object->AddComponent<ui::Button>();
  }
  // A screen as its template lays it out, opened on the hub.
  engine::Ref<game::UIHubScreen> OpenScreen(game::OrbitsnareSettings::Environment environment =
                                                game::OrbitsnareSettings::Environment::Development) {
    auto root = ui::CreateUiObject("PlayerHubScreen");
    // The root stays off until LayOut has filled in the references, so the screen first becomes
    // active with everything in place. Init comes last, since it writes into those fields.
    root->SetActive(false);
    auto screen = LayOut(root, environment);
    root->SetActive(true);
    screen->Init(hub);
    return screen;
  }
  // The hub screen's objects and references, as its template makes them.
  static engine::Ref<game::UIHubScreen> LayOut(const engine::Ref<engine::GameObject>& root,
                                               game::OrbitsnareSettings::Environment environment) {
    auto screen = root->AddComponent<game::UIHubScreen>();
    screen->_gameSettings.CurrentEnvironment = environment;
    screen->_hubNameText = ui::CreateUiObject("HubName", root)->AddComponent<ui::Text>();
    screen->_openJailRoomButton = Button("JailButton", root);
    screen->_openHealRoomButton = Button("HealButton", root);
    screen->_openTaskRoomButton = Button("TaskButton", root);
    screen->_startAttackButton = Button("StartAttackButton", root);
    screen->_startInvasionButton = Button("StartInvasionButton", root);
    screen->_invasionBG = ui::CreateUiObject("InvasionBG", root)->AddComponent<game::UIElementToggler>();
    screen->_destroyedHubImage = ui::CreateUiObject("Destroyed", root)->AddComponent<ui::Image>();
    // Display, text and transform all sit on one object, so moving _timerTextTransform moves the
    // timer that the player sees.
    auto timerObject = ui::CreateUiObject("Timer", root);
    timerObject->AddComponent<ui::Text>();
    screen->_timerDisplay = timerObject->AddComponent<game::TimerDisplay>();
    screen->_timerDisplay->_timerText = timerObject->GetComponent<ui::Text>();
    screen->_timerTextTransform = timerObject->GetComponent<ui::RectTransform>();
    screen->_aliensRemaining = ui::CreateUiObject("AliensRemaining", root)->AddComponent<ui::Text>();
    auto roomPopup = ui::CreateUiObject("RoomPopup", root);
    roomPopup->SetActive(false);
    screen->_roomPopup = roomPopup->AddComponent<game::Popup>();
    // Closing only hides this pop-up, so the reference stays valid and can be opened or checked
    // again later. The invasion pop-up below is treated the same way.
    screen->_roomPopup->SetDestroyOnClose(false);
    auto invasionPopup = ui::CreateUiObject("StartInvasionPopup", root);
    invasionPopup->SetActive(false);
    screen->_startInvasionPopup = invasionPopup->AddComponent<game::StartInvasionPopup>();
    screen->_startInvasionPopup->SetDestroyOnClose(false);
    screen->_startInvasionPopup->_acceptButton = Button("Accept", invasionPopup);
    screen->_startInvasionPopup->_cancelButton = Button("Cancel", invasionPopup);
    // These names must match the templates registered in SetUp, as the rooms are instantiated by
    // name.
    screen->_jailRoomPrefab = "JailRoom";
    screen->_healRoomPrefab = "HealRoom";
    screen->_taskRoomPrefab = "TaskRoom";
    return screen;
  }
  // Waits for exactly one visit, so it suits only the first screen opened in a test. The three
  // frames after that give the answer time to reach the screen. A failed assertion here leaves
  // this helper but not the test that called it.
  void WaitForVisit() {
    ASSERT_TRUE(Until([&] { return Received("OnHubVisited").size() == 1; }));
    Frames(3);
  }
  // Makes the timer and fills in the hub before raising the event, because the screen reads timer
  // and alien count from the hub while handling it. Fractions of a second are dropped.
  void SetState(HubState state, double timerSeconds = 600) {
    game::TimerManager::Instance()->CreateTimer(kHubId, engine::Time::UtcNow() + std::chrono::seconds(static_cast<int>(timerSeconds)),
                                                game::TimerType::Hub);
    hub->AssignedTimerId = kHubId;
    hub->State = state;
    hub->NumberOfAliensRemaining = 4;
    game::MapEvents::OnHubStateUpdatedInvoke(true, *hub, state);
  }
  // Invokes the listeners directly without asking whether the button is enabled, so it also shows
  // what a listener does behind a button that is switched off.
  static void Click(const engine::Ref<ui::Button>& button) { button->onClick.Invoke(); }

  engine::Ref<game::Hub> hub;
};

TEST_F(HubScreenTest, TheVisitReachesTheServerAndTheScreenShowsTheHubAndItsRecord) {
  auto screen = OpenScreen();
  EXPECT_EQ(screen->_hubNameText->text(), "Fountain");
  WaitForVisit();
  ASSERT_EQ(Received("OnHubVisited").size(), 1u);
  // Looks for the id anywhere in what was sent, so the check does not depend on the field's name.
  EXPECT_EQ(Received("OnHubVisited")[0].dump().find(kHubId) != std::string::npos, true);
  ASSERT_TRUE(screen->hubData());
  EXPECT_EQ(screen->hubData()->UniqueId, kHubId);
  EXPECT_TRUE(screen->_startAttackButton->gameObject().activeSelf());
  EXPECT_FALSE(screen->_invasionBG->gameObject().activeSelf());
}

TEST_F(HubScreenTest, RoomsOpenOnceEachAndOnlyAfterASuccessfulVisit) {
  auto screen = OpenScreen();
  // No frame has run since the screen opened, so the answer cannot have arrived and the click must
  // open nothing.
  Click(screen->_openJailRoomButton);  // the visit has not answered yet
  EXPECT_FALSE(screen->JailRoomInstantiated());
  WaitForVisit();
  Click(screen->_openJailRoomButton);
  Click(screen->_openJailRoomButton);
  Click(screen->_openHealRoomButton);
  Click(screen->_openTaskRoomButton);
  Click(screen->_openTaskRoomButton);
  ASSERT_TRUE(screen->JailRoomInstantiated());
  EXPECT_EQ(screen->JailRoomInstantiated()->hubData().UniqueId, kHubId);
  ASSERT_TRUE(screen->HealRoomInstantiated());
  EXPECT_TRUE(screen->TaskRoomInstantiated());
}

// A failed visit must stay in force after the buttons are bound again. Going to UnderAttack and
// back to Normal does that rebinding, so leaving the buttons unbound after the failure would not
// be enough: the opening itself has to depend on the visit.
TEST_F(HubScreenTest, AFailedVisitKeepsTheScreenOpenWithRoomsThatDoNotOpenEvenWhenRebound) {
  VisitAnswers(false);
  auto screen = OpenScreen();
  WaitForVisit();
  EXPECT_TRUE(log.ContainsPart("[UIHubScreen] - "));
  SetState(HubState::UnderAttack);
  SetState(HubState::Normal);  // rebinds the jail and task buttons
  Click(screen->_openJailRoomButton);
  Click(screen->_openHealRoomButton);
  EXPECT_FALSE(screen->JailRoomInstantiated());
  EXPECT_FALSE(screen->HealRoomInstantiated());
  EXPECT_TRUE(screen->IsOpened());
}

// One row of the state table. The last field tells what a click on the jail button does: with true
// it opens the notice pop-up, with false the room.
struct StateCase {
  std::string name;
  HubState state;
  bool roomButtonsOn;
  bool background;
  bool timerShown;
  float timerY;
  bool destroyedImage;
  bool jailOpensPopup;
};

// Lets GoogleTest name the case in a failure message.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class HubScreenStates : public HubScreenTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(HubScreenStates, FollowTheHubsState) {
  const auto& c = GetParam();
  auto screen = OpenScreen();
  WaitForVisit();
  // The unusual x of 5 shows that a state moves the timer in height only; a change that wrote the
  // whole position would lose it.
  screen->_timerTextTransform->SetAnchoredPosition({5, 0});
  SetState(c.state);
  EXPECT_EQ(screen->_openJailRoomButton->enabled(), c.roomButtonsOn);
  EXPECT_EQ(screen->_openTaskRoomButton->enabled(), c.roomButtonsOn);
  EXPECT_EQ(screen->_invasionBG->gameObject().activeSelf(), c.background);
  EXPECT_EQ(screen->_timerDisplay->gameObject().activeSelf(), c.timerShown);
  EXPECT_EQ(screen->_timerTextTransform->anchoredPosition().y, c.timerY);
  EXPECT_EQ(screen->_timerTextTransform->anchoredPosition().x, 5);
  EXPECT_EQ(screen->_destroyedHubImage->gameObject().activeSelf(), c.destroyedImage);
  Click(screen->_openJailRoomButton);
  EXPECT_EQ(screen->_roomPopup->gameObject().activeSelf(), c.jailOpensPopup);
  // Exactly one of the two happens: either the pop-up explains the refusal or the room opens,
  // never both.
  EXPECT_EQ(static_cast<bool>(screen->JailRoomInstantiated()), !c.jailOpensPopup);
  if (c.state == HubState::Invasion) EXPECT_EQ(screen->_aliensRemaining->text(), "4");
}

// Under attack and invasion the room buttons stay enabled but lead to the pop-up. A destroyed hub
// switches them off as well, and its row still expects the pop-up because Click does not ask
// whether the button is enabled. Its timer is hidden and so keeps the height of 0 that the test
// gave it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HubScreenStates,
    ::testing::Values(StateCase{"Normal", HubState::Normal, true, false, true, 0, false, false},
                      StateCase{"UnderAttack", HubState::UnderAttack, true, true, true, -280, false, true},
                      StateCase{"Invasion", HubState::Invasion, true, true, true, -306, false, true},
                      StateCase{"Destroyed", HubState::Destroyed, false, false, false, 0, true, true}),
    [](const auto& info) { return info.param.name; });

// The events are raised directly and not through SetState, so the first differs only in the hub it
// names and the second only in its flag. The screen must ignore both, or any hub on the map could
// change it.
TEST_F(HubScreenTest, AStateOfAnotherHubOrNotNewChangesNothing) {
  auto screen = OpenScreen();
  WaitForVisit();
  auto other = engine::GameObject::Create("Other")->AddComponent<game::Hub>();
  other->Info.UniqueId = "elsewhere";
  game::MapEvents::OnHubStateUpdatedInvoke(true, *other, HubState::Destroyed);
  game::MapEvents::OnHubStateUpdatedInvoke(false, *hub, HubState::Destroyed);
  EXPECT_TRUE(screen->_openJailRoomButton->enabled());
  EXPECT_FALSE(screen->_destroyedHubImage->gameObject().activeSelf());
  EXPECT_FALSE(screen->_invasionBG->gameObject().activeSelf());
}

TEST_F(HubScreenTest, AnAttackClosesTheJailAndTaskRoomsButNotTheHealRoom) {
  auto screen = OpenScreen();
  WaitForVisit();
  Click(screen->_openJailRoomButton);
  Click(screen->_openTaskRoomButton);
  Click(screen->_openHealRoomButton);
  // Opened before the attack to show that the change of state closes this pop-up together with the
  // two rooms.
  screen->OpenStartInvasionPopup();
  SetState(HubState::UnderAttack);
  EXPECT_FALSE(screen->JailRoomInstantiated());
  EXPECT_FALSE(screen->TaskRoomInstantiated());
  EXPECT_TRUE(screen->HealRoomInstantiated());
  EXPECT_FALSE(screen->_startInvasionPopup->gameObject().activeSelf());
}

// succeed chooses the backend's answer and closeFirst closes the screen while the call is still
// pending, which gives four combinations.
struct HubInvasionCase {
  std::string name;
  bool succeed;
  bool closeFirst;
  bool screenOpenAfter;
};

// Names the case in a failure message.
void PrintTo(const HubInvasionCase& c, std::ostream* os) { *os << c.name; }

class HubScreenInvasion : public HubScreenTest, public ::testing::WithParamInterface<HubInvasionCase> {};

TEST_P(HubScreenInvasion, PausesTheHubsTimerAndEveryAnswerResumesIt) {
  const auto& c = GetParam();
  // For this call an answer without a result means success, and an error body with code 500 means
  // failure. That differs from the visit, where no result is the failure.
  if (c.succeed)
    AnswerWith("OnHubInvasionStart", std::nullopt);
  else
    AnswerWith("OnHubInvasionStart", json{{"httpCode", 500}, {"message", "no invasion today"}});
  auto screen = OpenScreen();
  WaitForVisit();
  SetState(HubState::UnderAttack);
  auto timer = hub->AssignedTimer();
  ASSERT_TRUE(timer);
  Click(screen->_startInvasionButton);
  ASSERT_TRUE(screen->_startInvasionPopup->gameObject().activeSelf());
  Click(screen->_startInvasionPopup->_acceptButton);
  // Accepting has paused the timer, so this is the value it would keep if nothing resumed it.
  const float paused = timer->SecondsLeft();
  // The answer then arrives for a closed screen. The timer belongs to the hub and not to the
  // screen, so it must resume all the same or the hub's countdown would stand still.
  if (c.closeFirst) screen->Close();
  ASSERT_TRUE(Until([&] { return Received("OnHubInvasionStart").size() == 1; }));
  engine->RunFor(2);
  // After two seconds a running timer that paused near 600 is close to 598, below the bound of
  // 599; a timer still paused would fail the check. The margin of one second allows for the time
  // taken until the call was received.
  EXPECT_LT(timer->SecondsLeft(), paused - 1.0f) << "the hub's timer runs again";
  // The reference tests false once the screen is destroyed.
  EXPECT_EQ(static_cast<bool>(screen), c.screenOpenAfter);
  if (!c.succeed && !c.closeFirst) EXPECT_TRUE(log.ContainsPart("[UIHubScreen] - "));
}

// Only an error with the screen left alone keeps it open, so that the player can try again. A
// success closes it, and a screen closed beforehand must not come back.
INSTANTIATE_TEST_SUITE_P(Cases, HubScreenInvasion,
                         ::testing::Values(HubInvasionCase{"SuccessClosesTheScreen", true, false, false},
                                           HubInvasionCase{"ErrorKeepsTheScreen", false, false, true},
                                           HubInvasionCase{"SuccessAfterClosing", true, true, false},
                                           HubInvasionCase{"ErrorAfterClosing", false, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HubScreenTest, TheDevelopmentAttackIsRefusedOutsideDevelopment) {
  auto screen = OpenScreen(game::OrbitsnareSettings::Environment::Production);
  WaitForVisit();
  EXPECT_FALSE(screen->_startAttackButton->gameObject().activeSelf());
  // Hiding the button is not the only barrier: the press is called directly here and must still
  // send nothing. The ten frames give a wrongly sent call time to arrive before the check.
  screen->StartAttackPress();
  Frames(10);
  EXPECT_TRUE(Received("StartHubAttackTESTFUNCTION").empty());

  // The same press on a Development screen does reach the server, which proves that the empty
  // result above came from the environment.
  auto devScreen = OpenScreen();
  devScreen->StartAttackPress();
  EXPECT_TRUE(Until([&] { return Received("StartHubAttackTESTFUNCTION").size() == 1; }));
}

TEST_F(HubScreenTest, TheCanvasOpensANewHubScreenPerTapInRangeAndTheNoticeOutOfRange) {
  auto canvasObject = ui::CreateUiObject("MapCanvas");
  auto canvas = canvasObject->AddComponent<game::InGameCanvasController>();
  auto notice = ui::CreateUiObject("GeneralInfoPopup", canvasObject);
  notice->SetActive(false);
  canvas->_generalInfoPopup = notice->AddComponent<game::SimplePopup>();
  // The notice is hidden and not destroyed on closing, so the canvas can show the same object
  // again.
  canvas->_generalInfoPopup->SetDestroyOnClose(false);
  canvas->_generalInfoPopup->_text = ui::CreateUiObject("Text", notice)->AddComponent<ui::Text>();

  // Out of range only the notice appears and no screen is made, so no visit is sent either; the
  // count of three at the end relies on that.
  canvas->ShowHubPopup(false, hub);
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_EQ(canvas->_generalInfoPopup->_text->text(), "The hub is out of range.\nPlease get closer.");
  EXPECT_FALSE(canvas->PlayerHubScreenInstantiated());

  canvas->ShowHubPopup(true, hub);
  const auto first = canvas->PlayerHubScreenInstantiated();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->_hubNameText->text(), "Fountain");
  // The shipped layout names its parts for scenarios.
  for (const char* path : {"HubName", "JailButton", "HealButton", "TaskButton", "StartInvasionButton", "CloseButton",
                           "StartInvasionPopup/Accept", "StartInvasionPopup/Cancel"})
    EXPECT_TRUE(first->gameObject().Find(path)) << path;
  // Exactly one visit has been sent so far, as this helper requires. It has to run before the
  // later taps raise the count.
  WaitForVisit();
  Click(first->CloseButton);
  Frames(2);
  EXPECT_FALSE(first);
  canvas->ShowHubPopup(true, hub);
  // The first screen was closed and destroyed, so opening another is normal and logs nothing. The
  // next tap finds the second screen still open and logs the message.
  EXPECT_FALSE(log.ContainsPart("PlayerHubScreen already instantiated! Are you doing something wrong?"));
  canvas->ShowHubPopup(true, hub);
  EXPECT_TRUE(log.ContainsPart("PlayerHubScreen already instantiated! Are you doing something wrong?"));
  // One visit per tap in range, three in all: the last tap opened its own screen in spite of the
  // message.
  ASSERT_TRUE(Until([&] { return Received("OnHubVisited").size() == 3; }));
}

// The HUD is switched through its object's active state but the icon through its Image's enabled
// flag, so each needs its own kind of check.
TEST_F(HubScreenTest, TheCanvasHidesAndShowsTheHudAndSwitchesTheNearInvasionIcon) {
  auto canvas = ui::CreateUiObject("MapCanvas")->AddComponent<game::InGameCanvasController>();
  canvas->_inGameUI = ui::CreateUiObject("InGameUI");
  canvas->_nearInvasionIcon = ui::CreateUiObject("NearInvasion")->AddComponent<ui::Image>();
  canvas->HideInGameUI();
  EXPECT_FALSE(canvas->_inGameUI->activeSelf());
  canvas->ShowInGameUI();
  EXPECT_TRUE(canvas->_inGameUI->activeSelf());
  canvas->SetNearInvasionIcon(false, hub);
  EXPECT_FALSE(canvas->_nearInvasionIcon->enabled());
  canvas->SetNearInvasionIcon(true, hub);
  EXPECT_TRUE(canvas->_nearInvasionIcon->enabled());
}

}  // namespace
