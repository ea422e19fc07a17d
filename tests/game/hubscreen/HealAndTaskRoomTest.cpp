// The heal room (the free refill, the button's looks, the invasion look) and the task room (the
// create button under five active tasks, the new task's detail, the failed creation), as their
// templates lay them out, against the embedded service.
#include <nlohmann/json.hpp>

#include "Scripts/UI/MapUI/Hub/HubRoomTemplates.h"
#include "Scripts/UI/MapUI/Hub/UIHealRoom.h"
#include "Scripts/UI/MapUI/Hub/UITaskRoom.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using game::HubState;
using game::TaskStatus;
using game::TaskType;
using nlohmann::json;

// Opens each room from its template and feeds it through the mirrored player data and prepared
// backend answers. Answers and health are set before the room is opened or its button pressed,
// because the room reads them at that point.
class HubRoomsTest : public FunctionsTest {
 protected:
  void SetUp() override {
    FunctionsTest::SetUp();
    // The rooms are instantiated by template name, so the templates have to be registered before
    // either Open method runs.
    game::HubRoomTemplates::RegisterMissing();
  }
  void SetHealth(float current, float max) {
    game::PlayerStats stats;
    stats.CurrentHP = current;
    stats.MaxHP = max;
    Mirror().Player.SetPlayerStats(stats);
  }
  // Init sets the looks from the health and the state at once. No frame has run when this returns,
  // so a test that presses the heal button must run one first.
  engine::Ref<game::UIHealRoom> OpenHealRoom(HubState state) {
    auto room = engine::Templates::Instantiate("HealRoom")->GetComponent<game::UIHealRoom>();
    game::HubData record("heal-hub");
    room->Init(record, state);
    return room;
  }
  engine::Ref<game::UITaskRoom> OpenTaskRoom() {
    return engine::Templates::Instantiate("TaskRoom")->GetComponent<game::UITaskRoom>();
  }
  // Builds a task in the shape of the backend's answer, with both enums sent as their integer
  // values.
  static json Task(int id, TaskType type, int done, int needed) {
    return json{{"Id", id}, {"TaskStatus", static_cast<int>(TaskStatus::InProgress)}, {"Type", static_cast<int>(type)},
                {"UnitsCompleted", done}, {"UnitsNeeded", needed}};
  }
  static game::TaskPlayerData Tasks(int count) {
    game::TaskPlayerData data;
    // ActiveTasks is optional; creating it first means that a count of zero gives an empty list
    // and not an absent one. The ids run from 1 to count.
    data.ActiveTasks.emplace();
    for (int i = 0; i < count; ++i) data.ActiveTasks->emplace_back(i + 1, TaskStatus::InProgress, TaskType::Defeat, std::nullopt, 0, 5);
    return data;
  }
  static bool ErrorShown() {
    return game::ScreenManager::Instance()->IsPopupOpened(game::ScreenManager::PopUpType::ErrorPopup);
  }
};

// Health alone decides usable and the hub's state alone decides invasionLook, so the cases mix the
// two: 40 of 100 in an invaded hub gives a usable button on the invasion background, while full
// health in a destroyed hub gives that background with the button off.
struct HealLookCase {
  std::string name;
  float current, max;
  HubState state;
  bool usable;
  bool invasionLook;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure in
// place of the raw bytes of the struct.
void PrintTo(const HealLookCase& c, std::ostream* os) { *os << c.name; }
class HealButtonLook : public HubRoomsTest, public ::testing::WithParamInterface<HealLookCase> {};

TEST_P(HealButtonLook, FollowsTheHealthAndTheHubsStateWhenOpened) {
  const auto& c = GetParam();
  SetHealth(c.current, c.max);
  auto room = OpenHealRoom(c.state);
  EXPECT_EQ(room->_healButton->interactable(), c.usable);
  // Compared with the room's own sprite and colour fields, so the check holds whatever art the
  // template assigns.
  EXPECT_EQ(room->_healButtonImage->sprite(), c.usable ? room->_healActiveSprite : room->_healInactiveSprite);
  EXPECT_EQ(room->_healButtonText->color(), c.usable ? room->_healTextActive : room->_healTextInactive);
  EXPECT_EQ(room->_invasionBG->gameObject().activeSelf(), c.invasionLook);
  EXPECT_FALSE(room->_onHealResultPopup->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, HealButtonLook,
                         ::testing::Values(HealLookCase{"FullHealth", 100, 100, HubState::Normal, false, false},
                                           HealLookCase{"Wounded", 40, 100, HubState::Normal, true, false},
                                           HealLookCase{"WoundedInAnInvadedHub", 40, 100, HubState::Invasion, true, true},
                                           HealLookCase{"FullInADestroyedHub", 100, 100, HubState::Destroyed, false, true}),
                         [](const auto& info) { return info.param.name; });

// The answer brings health to 100 of 100, so the button that the click turned off has no reason to
// come back on.
TEST_F(HubRoomsTest, HealingTurnsTheButtonOffAtOnceAndKeepsItOffOnceHealthIsFull) {
  SetHealth(40, 100);
  AnswerWith("OnHealthRefilled", json{{"PlayerStats", {{"CurrentHP", 100}, {"MaxHP", 100}}}, {"SaveTime", NextSaveTime()}});
  auto room = OpenHealRoom(HubState::Normal);
  Frames(1);  // the room binds its button when it starts
  room->_healButton->onClick.Invoke();
  // Checked before another frame runs: the click itself has to turn the button off, or a second
  // press could send a second heal while the first is pending.
  EXPECT_FALSE(room->_healButton->interactable());
  ASSERT_TRUE(Until([&] { return room->_onHealResultPopup->gameObject().activeSelf(); }));
  EXPECT_EQ(room->_onHealResultPopup->Text(), "Your health has been Restored!\nHappy hunting.");
  EXPECT_FALSE(room->_healButton->interactable());
  EXPECT_TRUE(log.Contains("[Heal Room] Successfully healed"));
  ASSERT_EQ(Received("OnHealthRefilled").size(), 1u);
  // The default of -1 tells an absent Amount from one that was sent as 0.
  EXPECT_EQ(Received("OnHealthRefilled")[0].value("Amount", -1), 0);
}

TEST_F(HubRoomsTest, AFailedHealSaysSoAndGivesTheButtonBack) {
  SetHealth(40, 100);
  // With no result in the answer the heal counts as failed and health stays at 40 of 100, so the
  // button must become usable again.
  AnswerWith("OnHealthRefilled", std::nullopt);
  auto room = OpenHealRoom(HubState::Normal);
  Frames(1);
  room->_healButton->onClick.Invoke();
  ASSERT_TRUE(Until([&] { return room->_onHealResultPopup->gameObject().activeSelf(); }));
  EXPECT_EQ(room->_onHealResultPopup->Text(), "Something went wrong when trying to heal.\nTry again please");
  EXPECT_TRUE(room->_healButton->interactable());
  EXPECT_TRUE(log.ContainsPart("[Heal Room] Error when healing -> "));
}

// Four tasks leave the button on and five turn it off. No frame runs between the second
// SetTaskData and the checks, so the room has to respond to the change itself and not by polling.
// The limit works through enabled(), while a pending creation works through interactable().
TEST_F(HubRoomsTest, TheCreateButtonAndItsHintFollowTheActiveTasksBelowFive) {
  Mirror().Player.SetTaskData(Tasks(4));
  auto room = OpenTaskRoom();
  EXPECT_TRUE(room->ClaimButton()->enabled());
  EXPECT_TRUE(room->_taskNotification->activeSelf());
  EXPECT_EQ(room->ClaimButton()->gameObject().GetComponent<ui::Image>()->sprite(), room->_createButtonEnabled);
  Mirror().Player.SetTaskData(Tasks(5));  // changed while the room is open
  EXPECT_FALSE(room->ClaimButton()->enabled());
  EXPECT_FALSE(room->_taskNotification->activeSelf());
  EXPECT_EQ(room->ClaimButton()->gameObject().GetComponent<ui::Image>()->sprite(), room->_createButtonDisabled);
}

TEST_F(HubRoomsTest, ACreatedTaskIsAnnouncedAndItsDetailIsTheLastActiveTask) {
  // The braces around the two tasks make a JSON array, because their elements are objects and not
  // name and value pairs. The list sits inside an object of the same name, as the room expects.
  AnswerWith("CreateTask", json{{"ActiveTasks", {{"ActiveTasks", {Task(1, TaskType::Defeat, 2, 5), Task(2, TaskType::CatchT2, 0, 3)}}}},
                                {"SaveTime", NextSaveTime()}});
  auto room = OpenTaskRoom();
  int created = 0;
  room->OnTaskCreated.Connect([&] { ++created; });
  room->ClaimButton()->onClick.Invoke();
  // Both buttons are locked while the call is pending, so the player can neither create twice nor
  // close the room before the answer is in.
  EXPECT_FALSE(room->ClaimButton()->interactable());
  EXPECT_FALSE(room->CloseButton()->interactable());
  ASSERT_TRUE(Until([&] { return static_cast<bool>(room->TaskDetail()); }));
  EXPECT_EQ(created, 1);
  ASSERT_TRUE(room->TaskDetail()->Task());
  // The detail shows the last entry of the list, id 2, and not the first. Its CatchT2 type is what
  // yields the "Tier 2" suffix.
  EXPECT_EQ(room->TaskDetail()->Task()->Id, 2);
  EXPECT_EQ(room->TaskDetail()->_taskDescriptionSuffix->text(), "Tier 2");
  EXPECT_TRUE(room->ClaimButton()->interactable());
  EXPECT_TRUE(room->CloseButton()->interactable());
  ASSERT_EQ(Received("CreateTask").size(), 1u);
  // The argument goes out as a bare number, not as an object with a field.
  EXPECT_EQ(Received("CreateTask")[0], json(0)) << "the create button lets the backend choose the kind";
  EXPECT_FALSE(game::ScreenManager::Instance()->IsPopupOpened(game::ScreenManager::PopUpType::Loading));
}

TEST_F(HubRoomsTest, AFailedCreationShowsTheErrorForThreeSecondsAndFreesTheButtons) {
  AnswerWith("CreateTask", std::nullopt);
  auto room = OpenTaskRoom();
  // Called directly with a kind, since the button would leave the choice to the backend.
  room->CreateTask(TaskType::TutorialOffload);
  ASSERT_TRUE(Until([&] { return ErrorShown(); }));
  EXPECT_TRUE(log.ContainsPart("[UITaskRoom] - "));
  EXPECT_FALSE(room->TaskDetail());
  EXPECT_TRUE(room->ClaimButton()->interactable());
  EXPECT_TRUE(room->CloseButton()->interactable());
  EXPECT_FALSE(game::ScreenManager::Instance()->IsPopupOpened(game::ScreenManager::PopUpType::Loading));
  // Half a second more than the three seconds that the error stays, so its closing has time to
  // finish.
  engine->RunFor(3.5);
  EXPECT_FALSE(ErrorShown());
}

TEST_F(HubRoomsTest, TheCloseButtonDestroysTheTaskRoom) {
  auto room = OpenTaskRoom();
  room->CloseButton()->onClick.Invoke();
  // The frame lets the destruction take effect; after that the reference tests false although the
  // variable still exists.
  Frames(1);
  EXPECT_FALSE(room);
}

}  // namespace
