// The task screens as their templates lay them out, against the embedded service: the list's rows
// and their looks, the claim, the detail's give-up, the notifications one at a time, and the map
// canvas opening the list.
#include <nlohmann/json.hpp>

#include "Scripts/Manager/TaskManager.h"
#include "Scripts/UI/MapUI/Canvas/InGameCanvasController.h"
#include "Scripts/UI/Notifications/TaskNotificationHandler.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "Scripts/UI/Tasks/TaskTemplates.h"
#include "Scripts/UI/Tasks/TasksScreen.h"
#include "Scripts/UI/Tasks/UITaskRewardSlot.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "game/backend_manager/SentCalls.h"
#include "ui/UiObject.h"

namespace {

using game::ActiveTaskData;
using game::TaskStatus;
using game::TaskType;
using nlohmann::json;
using PopUpType = game::ScreenManager::PopUpType;

class TaskScreensTest : public FunctionsTest {
 protected:
  void SetUp() override {
    FunctionsTest::SetUp();
    game::TaskTemplates::RegisterMissing();
    game::TasksTitleData kinds;
    kinds.CommonTasks.emplace();
    for (TaskType type : {TaskType::CatchLow, TaskType::CatchT2, TaskType::Defeat, TaskType::TutorialInvasion}) {
      game::TaskData kind;
      kind.Type = type;
      kind.RewardType = game::TaskRewardType::Variable;
      kind.Rewards = game::TaskRewardsTemplate(0, 0, 0, std::vector<game::TaskRewardOptions>{{"AlienT1", 1}, {"Weapon", 1}});
      kinds.CommonTasks->push_back(kind);
    }
    Mirror().Title.TasksTitleData = kinds;
  }
  static ActiveTaskData Task(int id, TaskType type, int done, int needed, TaskStatus status = TaskStatus::InProgress) {
    return ActiveTaskData(id, status, type, std::nullopt, done, needed);
  }
  static game::TaskPlayerData List(std::vector<ActiveTaskData> tasks) {
    game::TaskPlayerData data;
    data.ActiveTasks = std::move(tasks);
    return data;
  }
  static json ListJson(const std::vector<ActiveTaskData>& tasks) {
    json list = json::array();
    for (const auto& t : tasks)
      list.push_back({{"Id", t.Id}, {"TaskStatus", static_cast<int>(t.TaskStatus)}, {"Type", static_cast<int>(t.Type)},
                      {"UnitsCompleted", t.UnitsCompleted}, {"UnitsNeeded", t.UnitsNeeded}});
    return json{{"ActiveTasks", list}};
  }
  engine::Ref<game::TasksScreen> OpenList(const std::vector<ActiveTaskData>& tasks) {
    Mirror().Player.SetTaskData(List(tasks));
    auto screen = engine::Templates::Instantiate(game::TaskTemplates::TASKS_SCREEN)->GetComponent<game::TasksScreen>();
    Frames(1);  // the list fills itself when the screen starts
    return screen;
  }
  static int RewardPictures(const engine::Ref<engine::GameObject>& parent) {
    return static_cast<int>(parent->GetComponentsInChildren<game::UITaskRewardSlot>(true).size());
  }
  static bool Shown(PopUpType type) { return game::ScreenManager::Instance()->IsPopupOpened(type); }
};

TEST_F(TaskScreensTest, RowsStackDownFromTheTopInListOrder) {
  auto screen = OpenList({Task(1, TaskType::Defeat, 1, 5), Task(2, TaskType::CatchLow, 0, 3), Task(3, TaskType::CatchT2, 2, 2)});
  const auto& rows = screen->ActiveTaskList();
  ASSERT_EQ(rows.size(), 3u);
  const float expected[] = {-68.0f, -233.0f, -398.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i]->Task().Id, i + 1);
    EXPECT_FLOAT_EQ(rows[i]->transform().localPosition().y, expected[i]);
  }
  EXPECT_FALSE(screen->_noTaskText->gameObject().activeSelf());
  Mirror().Player.SetTaskData(List({Task(2, TaskType::CatchLow, 0, 3)}));  // the list follows the player's tasks
  Frames(1);
  ASSERT_EQ(screen->ActiveTaskList().size(), 1u);
  EXPECT_EQ(screen->ActiveTaskList()[0]->Task().Id, 2);
}

TEST_F(TaskScreensTest, AnEmptyListSaysThereIsNoTask) {
  auto screen = OpenList({});
  EXPECT_TRUE(screen->ActiveTaskList().empty());
  EXPECT_TRUE(screen->_noTaskText->gameObject().activeSelf());
  EXPECT_TRUE(screen->_noTaskPopup->gameObject().activeSelf());
}

struct RowCase {
  std::string name;
  ActiveTaskData task;
  bool completed;
  std::string progress;
  float fill;
  bool alienSuffix;
  std::optional<std::string> suffixText;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
class TaskRowLook : public TaskScreensTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(TaskRowLook, ShowsProgressSuffixAndEitherRewardsOrTheClaim) {
  const auto& c = GetParam();
  auto screen = OpenList({c.task});
  ASSERT_EQ(screen->ActiveTaskList().size(), 1u);
  auto row = screen->ActiveTaskList()[0];
  EXPECT_EQ(row->Completed(), c.completed);
  EXPECT_EQ(row->_unitsCompletedText->text(), c.progress);
  EXPECT_FLOAT_EQ(row->_progressBar->fillAmount(), c.fill);
  EXPECT_EQ(row->_completeMarkImage->gameObject().activeSelf(), c.completed);
  EXPECT_EQ(row->_rewardClaim->gameObject().activeSelf(), c.completed);
  EXPECT_EQ(row->_detailButton->interactable(), !c.completed);
  EXPECT_EQ(RewardPictures(row->_spawnTransform), c.completed ? 0 : 2);
  EXPECT_EQ(RewardPictures(row->_rewardClaim->_spawnTransform), c.completed ? 2 : 0);
  if (c.completed) {
    EXPECT_EQ(row->_progressBarBG->gameObject().GetComponent<ui::RectTransform>()->sizeDelta(), glm::vec2(624.0f, 50.0f));
    EXPECT_EQ(row->_progressBarBG->sprite(), row->_completedFillBar);
  }
  EXPECT_EQ(row->_taskTypeSuffix->sprite(), c.alienSuffix ? row->_alienSprite : row->_hubSprite);
  EXPECT_EQ(row->_taskDescriptionSuffix->gameObject().activeSelf(), c.suffixText.has_value());
  if (c.suffixText) EXPECT_EQ(row->_taskDescriptionSuffix->text(), *c.suffixText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaskRowLook,
    ::testing::Values(
        RowCase{"ThreeOfThreeIsClaimable", ActiveTaskData(1, TaskStatus::Success, TaskType::Defeat, std::nullopt, 3, 3), true,
                "<color=green>3/3</color>", 1.0f, true, std::nullopt},
        RowCase{"NothingOfFiveShowsTheRewards", ActiveTaskData(1, TaskStatus::InProgress, TaskType::CatchLow, std::nullopt, 0, 5),
                false, "<color=yellow>0</color>/<color=#00FFF0>5</color>", 0.0f, true, std::nullopt},
        RowCase{"CatchTierTwo", ActiveTaskData(1, TaskStatus::InProgress, TaskType::CatchT2, std::nullopt, 1, 4), false,
                "<color=yellow>1</color>/<color=#00FFF0>4</color>", 0.25f, true, "Tier 2"},
        RowCase{"TutorialInvasionShowsTheHub", ActiveTaskData(1, TaskStatus::InProgress, TaskType::TutorialInvasion, std::nullopt, 0, 1),
                false, "<color=yellow>0</color>/<color=#00FFF0>1</color>", 0.0f, false, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST_F(TaskScreensTest, ClaimingACompleteTaskAsksTheBackendAndTheListFollowsItsAnswer) {
  AnswerWith("ResolveTask", json{{"ActiveTasks", ListJson({Task(2, TaskType::CatchLow, 0, 3)})}, {"SaveTime", NextSaveTime()}});
  auto screen = OpenList({Task(1, TaskType::Defeat, 3, 3), Task(2, TaskType::CatchLow, 0, 3)});
  screen->ActiveTaskList()[0]->_rewardClaim->_claimButton->onClick.Invoke();
  EXPECT_TRUE(Shown(PopUpType::Loading));
  ASSERT_TRUE(Until([&] { return screen->ActiveTaskList().size() == 1u; }));
  Frames(2);
  ASSERT_EQ(Received("ResolveTask").size(), 1u);
  EXPECT_EQ(Received("ResolveTask")[0], json({{"TaskId", 1}, {"CanceledByClient", false}}));
  EXPECT_FALSE(Shown(PopUpType::Loading));
}

TEST_F(TaskScreensTest, AFailedClaimSaysSoForThreeSecondsAndKeepsTheList) {
  AnswerWith("ResolveTask", std::nullopt);
  auto screen = OpenList({Task(1, TaskType::Defeat, 3, 3)});
  screen->Resolve(screen->ActiveTaskList()[0]->Task());
  ASSERT_TRUE(Until([&] { return Shown(PopUpType::ErrorPopup); }));
  EXPECT_EQ(game::ScreenManager::Instance()->ErrorPopUp()->Text(), "Something went wrong.");
  EXPECT_TRUE(log.ContainsPart("[Task claim] - there was an error while trying to claim task rewards - "));
  EXPECT_FALSE(Shown(PopUpType::Loading));
  EXPECT_EQ(screen->ActiveTaskList().size(), 1u);
  engine->RunFor(3.5);
  EXPECT_FALSE(Shown(PopUpType::ErrorPopup));
}

TEST_F(TaskScreensTest, GivingUpClosesTheDetailOnlyOnceTheBackendConfirmed) {
  Client().Faults().DelayNext("ResolveTask", 2.0);
  AnswerWith("ResolveTask", json{{"ActiveTasks", ListJson({})}, {"SaveTime", NextSaveTime()}});
  auto screen = OpenList({Task(7, TaskType::CatchLow, 0, 5)});
  screen->ActiveTaskList()[0]->_detailButton->onClick.Invoke();
  auto detail = screen->ActiveTaskDetail();
  auto options = screen->TaskButtonOptionsInstantiated();
  ASSERT_TRUE(detail && options);
  EXPECT_EQ(RewardPictures(detail->_rewardSpawnTransform), 2);
  options->_giveUpButton->onClick.Invoke();
  EXPECT_TRUE(options->_confirmGiveUpPanel->activeSelf());
  EXPECT_FALSE(options->_giveUpPanel->activeSelf());
  int givenUp = 0;
  options->OnTaskGivenUp.Connect([&] { ++givenUp; });
  options->_confirmGiveUpButton->onClick.Invoke();
  EXPECT_FALSE(detail->CloseButton->interactable());
  EXPECT_FALSE(options->_cancelGiveUpButton->interactable());
  engine->RunFor(1.0);
  EXPECT_EQ(givenUp, 0);
  EXPECT_TRUE(detail);
  ASSERT_TRUE(Until([&] { return !detail; }));
  EXPECT_EQ(givenUp, 1);
  EXPECT_EQ(Received("ResolveTask")[0], json({{"TaskId", 7}, {"CanceledByClient", true}}));
  EXPECT_TRUE(screen->ActiveTaskList().empty());
  EXPECT_FALSE(Shown(PopUpType::Loading));
}

TEST_F(TaskScreensTest, ARefusedGiveUpKeepsTheConfirmationOpenAndUsable) {
  AnswerWith("ResolveTask", std::nullopt);
  auto screen = OpenList({Task(7, TaskType::CatchLow, 0, 5)});
  screen->ShowDetail(screen->ActiveTaskList()[0]->Task());
  auto options = screen->TaskButtonOptionsInstantiated();
  options->GiveUp();
  options->ConfirmGiveUp();
  ASSERT_TRUE(Until([&] { return log.ContainsPart("[Task give up] - there was an error while trying to give up task - "); }));
  EXPECT_TRUE(options);
  EXPECT_TRUE(options->_confirmGiveUpPanel->activeSelf());
  EXPECT_TRUE(options->_confirmGiveUpButton->interactable());
  EXPECT_TRUE(screen->ActiveTaskDetail()->CloseButton->interactable());
  EXPECT_FALSE(Shown(PopUpType::Loading));
  EXPECT_FALSE(Shown(PopUpType::ErrorPopup));
}

class TaskNotificationsTest : public TaskScreensTest {
 protected:
  void SetUp() override {
    TaskScreensTest::SetUp();
    auto canvasObject = ui::CreateUiObject("Canvas");
    canvas = canvasObject->AddComponent<game::InGameCanvasController>();
    canvas->_inGameUI = ui::CreateUiObject("InGameUI", canvasObject);
    auto handlerObject = ui::CreateUiObject("TaskNotifications", canvasObject);
    handlerObject->SetActive(false);
    handler = handlerObject->AddComponent<game::TaskNotificationHandler>();
    handler->_taskStatusPopupPrefab = game::TaskTemplates::TASK_STATUS_POPUP;
    handler->_notificationImage = handlerObject->AddComponent<ui::Image>();
  }
  void Enable() { handler->gameObject().SetActive(true); }
  int ShownTask() const { return handler->CurrentPopup() && handler->CurrentPopup()->Task() ? handler->CurrentPopup()->Task()->Id : 0; }
  void CloseShown() {
    handler->CurrentPopup()->Hide();
    Frames(1);
  }

  engine::Ref<game::InGameCanvasController> canvas;
  engine::Ref<game::TaskNotificationHandler> handler;
};

TEST_F(TaskNotificationsTest, EnablingTellsOfTheSuccessesAlreadyInTheListOneAfterTheOther) {
  Mirror().Player.SetTaskData(List({Task(1, TaskType::Defeat, 3, 3, TaskStatus::Success), Task(2, TaskType::CatchLow, 1, 5),
                                    Task(3, TaskType::CatchT2, 4, 4, TaskStatus::Success)}));
  Enable();
  EXPECT_EQ(ShownTask(), 1);
  EXPECT_EQ(handler->CurrentPopup()->_unitsCompletedText->text(), "3");
  EXPECT_EQ(handler->CurrentPopup()->_taskStatus->sprite(), handler->CurrentPopup()->_taskStatusCompleted);
  EXPECT_EQ(handler->_notificationImage->sprite(), handler->_enabledSprite);
  CloseShown();
  EXPECT_EQ(ShownTask(), 3);
  CloseShown();
  EXPECT_EQ(ShownTask(), 0);
  EXPECT_EQ(handler->_notificationImage->sprite(), handler->_disabledSprite);
}

TEST_F(TaskNotificationsTest, AListOfSuccessesAndFailuresLosesNoneAndRepeatsNone) {
  Enable();
  game::TaskManager::Instance()->ParseTasks(List({Task(1, TaskType::Defeat, 3, 3, TaskStatus::Success),
                                                  Task(2, TaskType::CatchLow, 5, 5, TaskStatus::Success),
                                                  Task(3, TaskType::CatchT2, 1, 4, TaskStatus::Fail)}));
  // The next parse announces the same tasks again: nothing is queued twice.
  game::TaskManager::Instance()->ParseTasks(Mirror().Player.TaskData());
  std::vector<int> shown;
  while (ShownTask() != 0) {
    shown.push_back(ShownTask());
    CloseShown();
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskNotificationsTest, TheTaskListButtonDropsTheQueueAndOpensTheList) {
  Mirror().Player.SetTaskData(List({Task(1, TaskType::Defeat, 3, 3, TaskStatus::Success), Task(2, TaskType::CatchLow, 0, 2, TaskStatus::Fail)}));
  Enable();
  auto popup = handler->CurrentPopup();
  popup->_closeButtonTask->onClick.Invoke();
  Frames(1);
  EXPECT_FALSE(popup);
  EXPECT_EQ(ShownTask(), 0);
  EXPECT_TRUE(handler->UpdatedTasksList().empty());
  ASSERT_TRUE(canvas->TasksScreenInstantiated());
  EXPECT_FALSE(canvas->_inGameUI->activeSelf());
}

TEST_F(TaskNotificationsTest, TheListHidesTheHudUntilItClosesAndIsMadeAnewNextTime) {
  canvas->ShowTaskList();
  auto first = canvas->TasksScreenInstantiated();
  ASSERT_TRUE(first);
  EXPECT_FALSE(canvas->_inGameUI->activeSelf());
  first->_closeButton->onClick.Invoke();
  Frames(1);
  EXPECT_TRUE(canvas->_inGameUI->activeSelf());
  EXPECT_FALSE(first);
  canvas->ShowTaskList();
  EXPECT_TRUE(canvas->TasksScreenInstantiated());
  EXPECT_FALSE(canvas->_inGameUI->activeSelf());
}

}  // namespace
