// Tasks: made from the title data, progressed by game events, claimed once or given up.
#include <algorithm>

#include "server_rules/player/PlayerRulesTest.h"

using nlohmann::json;

class Tasks : public PlayerRulesTest {
 protected:
  void SetUp() override { Login(); }

  game::ServerResultData::ServerResultTasks Create(int type) {
    return Decode<game::ServerResultData::ServerResultTasks>(Fn("CreateTask", type), "ServerResultTasks");
  }
  json Resolve(int id, bool cancel) { return Fn("ResolveTask", {{"TaskId", id}, {"CanceledByClient", cancel}}); }
  game::ResolveTaskResponse Claim(int id) {
    return Decode<game::ResolveTaskResponse>(Resolve(id, false), "ResolveTaskResponse");
  }
};

TEST_F(Tasks, ANewTaskComesLastWithAGoalAndRewardsFromItsTemplate) {
  const auto first = Create(2);  // CatchHigh: 3 to 6 aliens, two large potions
  const auto second = Create(0);
  ASSERT_TRUE(second.NewTask && second.ActiveTasks);
  const auto& tasks = second.ActiveTasks->ActiveTasks.value();
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(tasks.back().Id, second.NewTask->Id) << "the room shows the last entry as the new task";
  EXPECT_NE(tasks.front().Id, tasks.back().Id);
  EXPECT_NE(second.NewTask->Type, game::TaskType::None) << "the backend picks a kind";
  EXPECT_TRUE(second.SaveTime.has_value());

  const auto& task = *first.NewTask;
  EXPECT_EQ(task.Type, game::TaskType::CatchHigh);
  EXPECT_EQ(task.TaskStatus, game::TaskStatus::InProgress);
  EXPECT_GE(task.UnitsNeeded, 3);
  EXPECT_LE(task.UnitsNeeded, 6);
  EXPECT_EQ(task.Rewards->XPMin, 40);
  EXPECT_EQ(task.Rewards->XPMax, 90);
  ASSERT_EQ(task.Rewards->RewardOptionsItems.value().size(), 1u);
  EXPECT_EQ(task.Rewards->RewardOptionsItems->front().Id.Value, "item_large_potion");
  EXPECT_EQ(task.Rewards->RewardOptionsItems->front().Amount, 2);
}

TEST_F(Tasks, AFinishedTaskPaysOnceAndComesBackRewardedWithTheWholeBag) {
  const auto first = Create(1);  // CatchLow: a drop and a tier-1 alien
  const auto second = Create(1);
  const int id = second.NewTask->Id;
  EXPECT_RULE_REFUSED(Resolve(id, false), 409, 1006) << "not finished yet";

  Catch(3);  // a tier-3 catch does not count for CatchLow
  Catch(1, std::max(first.NewTask->UnitsNeeded, second.NewTask->UnitsNeeded));
  const json tasks = Login()["TaskData"];
  EXPECT_EQ(tasks["ActiveTasks"][1]["TaskStatus"], 1) << "Success";
  EXPECT_EQ(tasks["ActiveTasks"][1]["UnitsCompleted"], second.NewTask->UnitsNeeded) << "never past the goal";
  Claim(first.NewTask->Id);  // the bag holds that task's alien now

  const auto paid = Claim(id);
  ASSERT_TRUE(paid.CurrentStats.has_value());
  EXPECT_GE(paid.CurrentStats->TotalXP, 2 * 20);
  EXPECT_LE(paid.CurrentStats->TotalXP, 2 * 50);
  EXPECT_TRUE(paid.SaveTime.has_value());
  ASSERT_TRUE(paid.ActiveTasks.has_value());
  const auto& listed = paid.ActiveTasks->ActiveTasks.value();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].TaskStatus, game::TaskStatus::Rewarded);
  const json bag = Login()["CaughtAliens"];
  ASSERT_EQ(bag.size(), 2u) << "both tasks' aliens";
  EXPECT_NE(bag[0]["InstanceId"], bag[1]["InstanceId"]);
  EXPECT_GT(bag[1]["InstanceId"].get<int>(), 0);
  EXPECT_EQ(json::parse(game::ToJsonText(listed[0].Rewards->RewardOptionsAliens.value())), bag)
      << "the client replaces its whole bag with this list";

  ASSERT_TRUE(paid.ItemRewards.has_value());
  for (const auto& item : paid.ItemRewards->front().ObtainedItems.value())
    if (!item.Stackable) EXPECT_NE(paid.ItemInstances->GetItemRecord(item.Id.Value), nullptr) << item.Id.Value;

  EXPECT_TRUE(Login()["TaskData"]["ActiveTasks"].empty());
  EXPECT_RULE_REFUSED(Resolve(id, false), 404, 1005) << "paid once";
}

TEST_F(Tasks, GivingUpDropsTheTaskWithoutReward) {
  const int id = Create(5).NewTask->Id;
  const auto answer = Decode<game::ResolveTaskResponse>(Resolve(id, true), "ResolveTaskResponse");
  EXPECT_TRUE(answer.ActiveTasks->ActiveTasks.value().empty());
  EXPECT_EQ(answer.CurrentStats->TotalXP, 0);
  EXPECT_FALSE(answer.ItemRewards.has_value());
}

// A hub tutorial played again from its start (its run was killed) asks for its tasks again: each is
// made once, and a second request answers with the tasks as they are, paid or not.
TEST_F(Tasks, TheHubTutorialsTasksAreMadeOnceEach) {
  const auto first = Create(8);
  ASSERT_TRUE(first.NewTask);
  EXPECT_EQ(first.NewTask->Type, game::TaskType::TutorialInvasion);
  const auto again = Create(8);
  EXPECT_FALSE(again.NewTask);
  ASSERT_TRUE(again.ActiveTasks && again.ActiveTasks->ActiveTasks);
  EXPECT_EQ(again.ActiveTasks->ActiveTasks->size(), 1u);
  EXPECT_TRUE(again.SaveTime.has_value());

  const auto offload = Create(9);
  ASSERT_TRUE(offload.NewTask);
  Resolve(offload.NewTask->Id, true);
  EXPECT_FALSE(Create(9).NewTask) << "given up, not made again";
  EXPECT_TRUE(Create(0).NewTask) << "other kinds as many as the limit lets";
}

TEST_F(Tasks, LimitsHoldOnTheServer) {
  for (int i = 0; i < 5; ++i) Create(0);
  EXPECT_RULE_REFUSED(Fn("CreateTask", 0), 409, 1006) << "fewer than 5 tasks";
  EXPECT_EQ(Login()["TaskData"]["ActiveTasks"].size(), 5u);

  Resolve(Login()["TaskData"]["ActiveTasks"][0]["Id"].get<int>(), true);
  Create(9);  // the hub tutorial's kinds while it is unplayed
  Resolve(Login()["TaskData"]["ActiveTasks"].back()["Id"].get<int>(), true);
  Fn("OnTutorialFinished", 5);
  EXPECT_RULE_REFUSED(Fn("CreateTask", 8), 409, 1006);
}
