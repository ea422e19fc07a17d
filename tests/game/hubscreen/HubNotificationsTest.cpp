// Hub notifications: told once per state and timer end (kept under "Recorded_Hubs"), one pop-up at
// a time in order; and the far beam's fill and sizes.
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Map/HubBeamBillboard.h"
#include "Scripts/Map/HubBillboard.h"
#include "Scripts/UI/MapUI/Hub/HubNotificationsHandler.h"
#include "Scripts/UI/MapUI/Hub/InRangePopUpUI.h"
#include "helpers/EngineTest.h"
#include "ui/UiObject.h"

namespace {

using game::HubState;

// Raises hub state events by hand and reads what the handler shows. The handler has to exist
// before the first Change, since it learns of a state only through the event.
class HubNotificationsTest : public EngineTest {
 protected:
  void SetUp() override {
    BootEmpty();
    // The template carries just the pop-up and its text on one object, which is all that Shown
    // reads. Its name must match the one MakeHandler gives to the handler.
    engine::Templates::Register({"HubNotificationPopup", [](engine::GameObject& root) {
                                   auto popup = root.AddComponent<game::HubNotificationPopup>();
                                   popup->_notificationText = root.AddComponent<ui::Text>();
                                 }});
    handler = MakeHandler();
  }
  // Also used to put a second handler in place of the first, as after a restart; both then work
  // from the same stored record.
  engine::Ref<game::HubNotificationsHandler> MakeHandler() {
    auto made = ui::CreateUiObject("Notifications")->AddComponent<game::HubNotificationsHandler>();
    made->_taskStatusPopupPrefab = "HubNotificationPopup";
    return made;
  }
  engine::Ref<game::Hub> MakeHub(const std::string& id, const std::string& name) {
    auto hub = engine::GameObject::Create(name)->AddComponent<game::Hub>();
    hub->Info.UniqueId = id;
    hub->Info.Name = name;
    return hub;
  }
  // Sets the hub's state and timer before raising the event, so that a listener reading the hub
  // sees the new values. Passing no seconds clears the timer, and newStateSet false stands for an
  // update within the same state.
  void Change(game::Hub& hub, HubState state, std::optional<double> timerSeconds = 600, bool newStateSet = true) {
    hub.State = state;
    if (timerSeconds) {
      // One timer per end, as the map makes a new one for a new attack.
      const std::string timerId = hub.Info.UniqueId + "-" + std::to_string(static_cast<int>(*timerSeconds));
      // The id is built from hub and seconds, for example "h1-600". A repeated call finds that
      // timer and keeps its end; creating it again would move the end to a later time and look
      // like a new attack. Passing 900 gives "h1-900" and so a new end.
      if (!game::TimerManager::Instance()->GetTimerById(game::TimerType::Hub, timerId))
        game::TimerManager::Instance()->CreateTimer(
            timerId, engine::Time::UtcNow() + std::chrono::seconds(static_cast<int>(*timerSeconds)), game::TimerType::Hub);
      hub.AssignedTimerId = timerId;
    } else {
      hub.AssignedTimerId.reset();
    }
    game::MapEvents::OnHubStateUpdatedInvoke(newStateSet, hub, state);
  }
  // Gives an empty string both when there is no pop-up and when the current one is switched off.
  std::string Shown() const {
    const auto& popup = handler->currentPopup();
    return popup && popup->gameObject().activeSelf() ? popup->_notificationText->text() : std::string();
  }
  // Needs a pop-up on show, since it uses the current one unchecked. The frames afterwards let the
  // closing finish and the next in the queue appear.
  void CloseShown() {
    handler->currentPopup()->OnPopupClick();
    Frames(3);
  }

  engine::Ref<game::HubNotificationsHandler> handler;
};

TEST_F(HubNotificationsTest, EachStateIsToldOnceAndRecordedAndANewAttackIsToldAgain) {
  auto hub = MakeHub("h1", "Fountain");
  Change(*hub, HubState::UnderAttack, 600);
  EXPECT_EQ(Shown(), "Hub Fountain is under attack! Go and defend it!");
  CloseShown();
  Change(*hub, HubState::UnderAttack, 600);  // the same end: already told
  EXPECT_EQ(Shown(), "");
  const auto recorded = game::LocalDataStorage::Instance()->PersistentData.RecordedHubs();
  ASSERT_TRUE(recorded);
  // Still one entry after two events: the repeat neither showed nor recorded anything.
  ASSERT_EQ(recorded->size(), 1u);
  EXPECT_EQ((*recorded)[0].Item1, "h1");
  EXPECT_EQ((*recorded)[0].Item2, HubState::UnderAttack);

  // Another handler, as after a restart, reads the same record.
  handler->gameObject().SetActive(false);
  handler = MakeHandler();
  Change(*hub, HubState::UnderAttack, 600);
  EXPECT_EQ(Shown(), "");
  Change(*hub, HubState::UnderAttack, 900);  // a new attack
  EXPECT_EQ(Shown(), "Hub Fountain is under attack! Go and defend it!");
}

// Two different reasons for silence: Normal is never worth telling, and an Invasion event with
// newStateSet false is only an update within a state. Neither may leave a record, or a later real
// change could be taken for one already told.
TEST_F(HubNotificationsTest, NormalAndRemainingCountChangesAreNeverTold) {
  auto hub = MakeHub("h1", "Fountain");
  Change(*hub, HubState::Normal);
  Change(*hub, HubState::Invasion, 600, false);
  EXPECT_FALSE(handler->currentPopup());
  EXPECT_FALSE(game::LocalDataStorage::Instance()->PersistentData.RecordedHubs());
}

// Without a timer there is no end to compare, so two events with no end count as the same one and
// the second stays silent.
TEST_F(HubNotificationsTest, AHubWithoutATimerIsRecordedWithNoEndAndToldOnce) {
  auto hub = MakeHub("h1", "Fountain");
  Change(*hub, HubState::Destroyed, std::nullopt);
  EXPECT_EQ(Shown(), "Hub Fountain has been destroyed!");
  CloseShown();
  Change(*hub, HubState::Destroyed, std::nullopt);
  EXPECT_EQ(Shown(), "");
}

TEST_F(HubNotificationsTest, NotificationsWaitWhileOneIsOpenAndFollowInOrder) {
  auto first = MakeHub("h1", "Fountain");
  auto second = MakeHub("h2", "Bridge");
  auto third = MakeHub("h3", "Tower");
  Change(*first, HubState::UnderAttack);
  Change(*second, HubState::Invasion);
  Change(*third, HubState::Destroyed);
  EXPECT_EQ(Shown(), "Hub Fountain is under attack! Go and defend it!");
  // The open pop-up is not counted: three events give one shown and two waiting. Each close then
  // brings up the next in the order of the events.
  EXPECT_EQ(handler->queued(), 2u);
  CloseShown();
  EXPECT_EQ(Shown(), "Invasion on the hub Bridge has started!");
  CloseShown();
  EXPECT_EQ(Shown(), "Hub Tower has been destroyed!");
  CloseShown();
  EXPECT_EQ(Shown(), "");
}

// The fill is the share of the duration that has passed: with 75 of 100 seconds left, 25 have
// passed, which gives 0.25.
struct BeamCase {
  std::string name;
  float secondsLeft, duration;
  float fill;
};

void PrintTo(const BeamCase& c, std::ostream* os) { *os << c.name; }
// Needs no engine, because Fill is a static calculation on its two arguments.
class BeamFill : public ::testing::TestWithParam<BeamCase> {};

TEST_P(BeamFill, IsThePassedShareWithinZeroAndOne) {
  EXPECT_FLOAT_EQ(game::HubBeamBillboard::Fill(GetParam().secondsLeft, GetParam().duration), GetParam().fill);
}

// With 150 seconds left of 100 the share would be -0.5 and is held at 0. A duration of zero leaves
// nothing to divide by, and the beam then counts as full.
INSTANTIATE_TEST_SUITE_P(Cases, BeamFill,
                         ::testing::Values(BeamCase{"AQuarterPassed", 75, 100, 0.25f},
                                           BeamCase{"JustStarted", 100, 100, 0.0f},
                                           BeamCase{"MoreLeftThanTheDurationClamped", 150, 100, 0.0f},
                                           BeamCase{"ZeroDurationIsFull", 10, 0, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(BeamSizes, GrowWithTheDistanceAndTheFill) {
  const glm::vec2 bottom = game::HubBeamBillboard::BottomSize({10, 20}, 40, 0.5f);
  EXPECT_FLOAT_EQ(bottom.x, 20);   // 10 + 0.25 × 40
  EXPECT_FLOAT_EQ(bottom.y, 60);   // 40 + 2 × 0.5 × 20
  // The distance given is 45 but the width comes to 30; half of the full 45 would have made it
  // 32.5. The height is twice the base height of 20.
  const glm::vec2 upper = game::HubBeamBillboard::UpperSize({10, 20}, 45);
  EXPECT_FLOAT_EQ(upper.x, 30);    // 10 + 0.5 × 40
  EXPECT_FLOAT_EQ(upper.y, 40);
}

// The same timer is passed for each state, so the state alone decides which display is used.
// Destroyed ends with no display in use even though a timer is still supplied.
TEST_F(HubNotificationsTest, TheNearBillboardCountsDownTheAttackThenTheInvasionAndStopsAfter) {
  auto object = ui::CreateUiObject("HubBillboard");
  auto billboard = object->AddComponent<game::HubBillboard>();
  const auto display = [&](const std::string& name) {
    auto child = ui::CreateUiObject(name, object);
    auto made = child->AddComponent<game::TimerDisplay>();
    made->_timerText = child->AddComponent<ui::Text>();
    return made;
  };
  billboard->_underAttackTimerDisplay = display("AttackTimer");
  billboard->_underInvasionTimerDisplay = display("InvasionTimer");
  billboard->_invasionAliensRemaining = ui::CreateUiObject("Aliens", object)->AddComponent<ui::Text>();
  auto timer = game::TimerManager::Instance()->CreateTimer("h1", engine::Time::UtcNow() + std::chrono::seconds(90),
                                                           game::TimerType::Hub);
  billboard->SetupForState(HubState::UnderAttack, timer, std::nullopt);
  // The frames let the display write its text and are short enough that 90 seconds still read as
  // one minute thirty.
  Frames(2);
  EXPECT_EQ(billboard->usedTimerDisplay().Get(), billboard->_underAttackTimerDisplay.Get());
  EXPECT_EQ(billboard->_underAttackTimerDisplay->_timerText->text(), "00 : 01 : 30");
  billboard->SetupForState(HubState::Invasion, timer, 7);
  EXPECT_EQ(billboard->usedTimerDisplay().Get(), billboard->_underInvasionTimerDisplay.Get());
  EXPECT_EQ(billboard->_invasionAliensRemaining->text(), "7");
  // Changes the number alone, without setting the state up again.
  billboard->ActualizeNumOfAliensRemaining(6);
  EXPECT_EQ(billboard->_invasionAliensRemaining->text(), "6");
  billboard->SetupForState(HubState::Destroyed, timer, std::nullopt);
  EXPECT_FALSE(billboard->usedTimerDisplay());
}

TEST_F(HubNotificationsTest, ThePointOfInterestHintTellsHubOrShelterAndGoesAfterThreeSeconds) {
  auto hint = ui::CreateUiObject("InRangePopUp")->AddComponent<game::InRangePopUpUI>();
  hint->_inner = ui::CreateUiObject("Inner");
  hint->_button = ui::CreateUiObject("Button");
  hint->_popText = ui::CreateUiObject("Text")->AddComponent<ui::Text>();
  hint->_shelterInner = ui::CreateUiObject("ShelterInner");
  hint->_shelterInner->SetActive(false);
  auto shelter = engine::GameObject::Create("Shelter");
  shelter->SetTag("ShelterPoi");
  // Both points of interest are called "Tap", so the name cannot tell them apart. The hint has to
  // look at the parent, where only the shelter carries the ShelterPoi tag.
  auto shelterPoi = engine::GameObject::Create("Tap", shelter);
  auto hubPoi = engine::GameObject::Create("Tap", engine::GameObject::Create("Hub"));

  hint->ActivateNotInRangeUI(hubPoi);
  EXPECT_EQ(hint->_popText->text(), "The hub is out of range, get closer!");
  // Out of range the hint is text only; the button comes on once the point can be used.
  EXPECT_FALSE(hint->_button->activeSelf());
  hint->ActivateInRangeUI(shelterPoi);
  EXPECT_EQ(hint->_popText->text(), "There`s a shelter nearby");
  EXPECT_TRUE(hint->_button->activeSelf());
  // Counted from the last hint, the one for the shelter, and just past its three seconds.
  engine->RunFor(3.1);
  EXPECT_FALSE(hint->_inner->activeSelf());
  // The hint last pointed at the shelter, so activating it opens the shelter's panel and not a
  // hub.
  hint->Activate();
  EXPECT_TRUE(hint->_shelterInner->activeSelf());
}

}  // namespace
