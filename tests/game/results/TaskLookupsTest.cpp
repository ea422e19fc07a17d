// The look-ups the task screens, the task room and the radial menu share: the title-data kind of a
// task, its icon, its description and its reward pictures, and whether any task awaits the player.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Manager/TaskManager.h"
#include "game/results/ResultTest.h"
#include "ui/Image.h"

namespace {

using namespace game;

class TaskLookupsTest : public ResultTest {
 protected:
  static TaskManager& Tasks() { return *TaskManager::Instance(); }
  static TaskData Kind(TaskType type, TaskRewardType rewardType) {
    TaskData kind;
    kind.Type = type;
    kind.RewardType = rewardType;
    return kind;
  }
  static ActiveTaskData Task(TaskType type, TaskStatus status = TaskStatus::InProgress, int unitsNeeded = 0) {
    ActiveTaskData task;
    task.Type = type;
    task.TaskStatus = status;
    task.UnitsNeeded = unitsNeeded;
    return task;
  }
};

TEST_F(TaskLookupsTest, TheLastCommonEntryOfTheKindIsTheTaskData) {
  Mirror().Title.TasksTitleData = Answer<TasksTitleData>(
      R"({"Common":[{"Type":1,"UnitMin":1},{"Type":5,"UnitMin":2},{"Type":1,"UnitMin":3}],)"
      R"("Super":[{"Type":6,"UnitMin":9}]})");
  EXPECT_EQ(Tasks().GetTaskDataFromTitleData(Task(TaskType::CatchLow))->UnitMin, 3);
  EXPECT_EQ(Tasks().GetTaskDataFromTitleData(Task(TaskType::Defeat))->UnitMin, 2);
  EXPECT_FALSE(Tasks().GetTaskDataFromTitleData(Task(TaskType::DefeatT1))) << "the super tasks are never searched";
  Mirror().Title.TasksTitleData.reset();
  EXPECT_FALSE(Tasks().GetTaskDataFromTitleData(Task(TaskType::CatchLow)));
}

TEST_F(TaskLookupsTest, IconsByKind) {
  const TaskManager& t = Tasks();
  const std::vector<std::pair<TaskType, TaskManager::Sprite>> cases{
      {TaskType::CatchLow, t._catchSprite},       {TaskType::CatchT2, t._catchSprite},
      {TaskType::Defeat, t._defeatSprite},         {TaskType::DefeatT2, t._defeatSprite},
      {TaskType::TutorialInvasion, t._defendSprite}, {TaskType::TutorialOffload, t._offloadSprite},
      {TaskType::None, std::nullopt},
  };
  for (const auto& [type, sprite] : cases) {
    SCOPED_TRACE(EnumName(type));
    EXPECT_EQ(t.DetermineTaskTypeIcon(Kind(type, TaskRewardType::Variable)), sprite);
  }
}

TEST_F(TaskLookupsTest, RewardPicturesByRewardType) {
  const TaskManager& t = Tasks();
  struct Case {
    const char* name;
    TaskRewardType rewardType;
    std::string reward;
    TaskManager::Sprite sprite;
  };
  const std::vector<Case> cases{
      {"a tier-two alien", TaskRewardType::Variable, "AlienT2", t._alienSprite},
      {"the same name in lower case", TaskRewardType::Variable, "alient2", std::nullopt},
      {"a weapon", TaskRewardType::Variable, "Weapon", t._weaponSprite},
      {"a dropped item", TaskRewardType::Variable, "DropItem", t._itemSprite},
      {"no reward", TaskRewardType::Variable, "None", std::nullopt},
      {"a surprise", TaskRewardType::Surprising, "anything", t._surpriseSprite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.DetermineTaskTypeSprite(Kind(TaskType::CatchLow, c.rewardType), c.reward), c.sprite);
  }
}

TEST_F(TaskLookupsTest, TheDescriptionFollowsTheIconAlreadyShown) {
  const TaskManager& t = Tasks();
  ui::Image icon;
  icon.SetSprite(*t._defeatSprite);
  EXPECT_EQ(t.DetermineTaskDescription(Task(TaskType::Defeat, TaskStatus::InProgress, 12), icon),
            "<color=#00FFF0>Defeat <color=yellow>12</color></color>");
  icon.SetSprite("SomethingElse");
  EXPECT_FALSE(t.DetermineTaskDescription(Task(TaskType::Defeat), icon));
}

TEST_F(TaskLookupsTest, ATaskAwaitsThePlayerOnlyWhenOneSucceededOrFailed) {
  EXPECT_FALSE(Tasks().IsTaskUpdated()) << "no task data";
  struct Case {
    const char* name;
    std::vector<TaskStatus> states;
    bool updated;
  };
  const std::vector<Case> cases{
      {"none", {}, false},
      {"in progress", {TaskStatus::InProgress}, false},
      {"one succeeded", {TaskStatus::InProgress, TaskStatus::Success}, true},
      {"one failed", {TaskStatus::Fail}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TaskPlayerData data;
    data.ActiveTasks.emplace();
    for (TaskStatus state : c.states) data.ActiveTasks->push_back(Task(TaskType::CatchLow, state));
    Player().SetTaskData(data);
    EXPECT_EQ(Tasks().IsTaskUpdated(), c.updated);
  }
}

TEST_F(TaskLookupsTest, TheGenericErrorIsLogged) {
  engine::LogCapture capture;
  TaskManager::TaskGenericError({400, 1001, "no such task"});
  EXPECT_TRUE(capture.Contains("[Task handling] Error when handling tasks -> no such task"));
}

}  // namespace
