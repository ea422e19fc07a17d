// Task lists from the backend: succeeded and failed tasks announced at every parse, rewarded tasks
// dropped once their aliens are in the bag, and the list stored as the player's task data.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Manager/TaskManager.h"
#include "game/results/ResultTest.h"

namespace {

using namespace game;

class TaskParsingTest : public ResultTest {
 protected:
  void SetUp() override {
    auto* tasks = TaskManager::Instance();
    tasks->OnTaskSuccess.Connect([this](const std::vector<ActiveTaskData>& list) { Announced("Success", list); });
    tasks->OnTaskFail.Connect([this](const std::vector<ActiveTaskData>& list) { Announced("Fail", list); });
  }
  void Announced(const std::string& state, const std::vector<ActiveTaskData>& list) {
    std::string ids;
    for (const auto& task : list) ids += (ids.empty() ? "" : ",") + std::to_string(task.Id);
    raised.push_back(state + " " + ids);
  }
  static std::vector<int> StoredIds() {
    std::vector<int> ids;
    for (const auto& task : *Player().TaskData()->ActiveTasks) ids.push_back(task.Id);
    return ids;
  }
  static std::vector<std::string> Caught() {
    std::vector<std::string> ids;
    for (const auto& alien : *Player().CaughtAliens()) ids.push_back(alien.FriendlyId);
    return ids;
  }
};

TEST_F(TaskParsingTest, AnnouncesSucceededAndFailedTasksAndDropsRewardedOnes) {
  struct Case {
    std::string name;
    std::string tasks;  // the list's "ActiveTasks"
    std::vector<std::string> raised;
    std::vector<int> stored;
    std::vector<std::string> caught;  // the bag held "alien_sporeling" before
  };
  const std::string gloopAndCthulhu =
      R"({"RewardAliens":[{"FriendlyId":"alien_gloop","InstanceId":7},{"FriendlyId":"alien_cthulhu","InstanceId":8}]})";
  const std::vector<Case> cases{
      {"two succeeded and one failed",
       R"([{"Id":1,"TaskStatus":1},{"Id":2,"TaskStatus":2},{"Id":3,"TaskStatus":1},{"Id":4,"TaskStatus":0}])",
       {"Success 1,3", "Fail 2", "TaskData"},
       {1, 2, 3, 4},
       {"alien_sporeling"}},
      {"only tasks in progress", R"([{"Id":1,"TaskStatus":0}])", {"TaskData"}, {1}, {"alien_sporeling"}},
      {"a rewarded task with two aliens",
       R"([{"Id":5,"TaskStatus":3,"TaskRewards":)" + gloopAndCthulhu + "}]",
       {"CaughtAliens", "TaskData"},
       {},
       {"alien_gloop", "alien_cthulhu"}},
      {"a rewarded task without a reward alien list",
       R"([{"Id":5,"TaskStatus":3,"TaskRewards":{"XPMin":3}}])",
       {"TaskData"},
       {},
       {"alien_sporeling"}},
      {"a rewarded task without rewards",
       R"([{"Id":5,"TaskStatus":3},{"Id":6,"TaskStatus":2}])",
       {"Fail 6", "TaskData"},
       {6},
       {"alien_sporeling"}},
      {"no tasks listed", "null", {"TaskData"}, {}, {"alien_sporeling"}},
      {"two rewarded tasks with aliens and one with an empty list: the last with aliens wins, told once",
       R"([{"Id":5,"TaskStatus":3,"TaskRewards":{"RewardAliens":[{"FriendlyId":"alien_gloop","InstanceId":7}]}},)"
       R"({"Id":6,"TaskStatus":3,"TaskRewards":)" + gloopAndCthulhu + R"(},)"
       R"({"Id":7,"TaskStatus":3,"TaskRewards":{"RewardAliens":[]}}])",
       {"CaughtAliens", "TaskData"},
       {},
       {"alien_gloop", "alien_cthulhu"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player().SetCaughtAliens({AlienInstance("alien_sporeling", 1, std::nullopt)});
    raised.clear();
    TaskManager::Instance()->ParseTasks(Answer<TaskPlayerData>(R"({"ActiveTasks":)" + c.tasks + "}"));
    EXPECT_EQ(raised, c.raised);
    if (Player().TaskData()->ActiveTasks)
      EXPECT_EQ(StoredIds(), c.stored);
    else
      EXPECT_TRUE(c.stored.empty());
    EXPECT_EQ(Caught(), c.caught);
  }
}

TEST_F(TaskParsingTest, NoListChangesNothing) {
  TaskManager::Instance()->ParseTasks(std::nullopt);
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(Player().TaskData().has_value());
}

TEST_F(TaskParsingTest, EveryTaskListOfAnAnswerIsParsed) {
  const std::string list = R"({"ActiveTasks":[{"Id":1,"TaskStatus":1}]})";
  OnAfterLoginResponse login;
  login.ReadOnlyData = std::map<std::string, std::string>{{"TaskData", list}};
  parser.ParseAllAfterLoginResult(login);
  parser.ParseLevellingResult(
      Answer<ServerResultData::ServerResultLevelling>(R"({"ActiveTasks":)" + list + R"(,"SaveTime":@1})"));
  parser.ParseTasksResult(
      Answer<ServerResultData::ServerResultTasks>(R"({"ActiveTasks":)" + list + R"(,"SaveTime":@1})"));
  EXPECT_EQ(raised,
            (std::vector<std::string>{"Success 1", "TaskData", "Success 1", "TaskData", "Success 1", "TaskData"}))
      << "a task in a final state is announced again at every parse";
}

}  // namespace
