// Round trips of the player's records: stats, level-ups, fitness, tasks and their answers.
#include <vector>

#include "JsonCases.h"
#include "Scripts/Core/Data/Player/FitnessData.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/Core/Data/Player/MilestoneData.h"
#include "Scripts/Core/Data/Player/PlayerFitnessInfo.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskClientData.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/Player/TaskResponses.h"
#include "Scripts/Core/Data/Player/TutorialID.h"
#include "Scripts/Core/Data/Player/UpdateFitnessDataResponse.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;

class PlayerRecordsJson : public EngineTest {};

TEST_F(PlayerRecordsJson, PlayerStatsAndLevelUps) {
  CheckRoundTrips<PlayerStats>({
      {"every member",
       R"({"Level":4,"NextLevelXP":900,"PrevLevelXP":600,"CurrentLevelXP":150,"CurrentHP":72.5,"MaxHP":120,"TotalXP":750})",
       [](const PlayerStats& s) {
         EXPECT_EQ(s.Level, 4);
         EXPECT_EQ(s.NextLevelXP, 900);
         EXPECT_EQ(s.PrevLevelXP, 600);
         EXPECT_EQ(s.CurrentLevelXP, 150);
         EXPECT_FLOAT_EQ(s.CurrentHP, 72.5f);
         EXPECT_FLOAT_EQ(s.MaxHP, 120.0f);
         EXPECT_EQ(s.TotalXP, 750);
       }},
      {"names in another letter case, the rest absent",
       R"({"level":2,"MAXHP":100,"currenthp":0.1})",
       [](const PlayerStats& s) {
         EXPECT_EQ(s.Level, 2);
         EXPECT_FLOAT_EQ(s.MaxHP, 100.0f);
         EXPECT_FLOAT_EQ(s.CurrentHP, 0.1f);
         EXPECT_EQ(s.TotalXP, 0);
       },
       R"({"Level":2,"NextLevelXP":0,"PrevLevelXP":0,"CurrentLevelXP":0,"CurrentHP":0.1,"MaxHP":100,"TotalXP":0})"},
  });
  const PlayerStats built(3, 300, 100, 50, 110.0f, 90.0f, 250);
  EXPECT_FLOAT_EQ(built.MaxHP, 110.0f) << "the constructor takes maximum health before current health";
  EXPECT_FLOAT_EQ(built.CurrentHP, 90.0f);

  CheckRoundTrips<LevelUpData>({
      {"items obtained, none shown",
       R"({"Level":5,"PreviousHealth":100,"NewHealth":110,
           "ObtainedItems":[{"Stackable":true,"Amount":3,"Id":{"Type":"FriendlyId","Value":"ammo_small-bore"},"UniqueId":"c-1","InstancesIds":null}]})",
       [](const LevelUpData& l) {
         EXPECT_EQ(l.Level, 5);
         EXPECT_FLOAT_EQ(l.NewHealth, 110.0f);
         ASSERT_TRUE(l.ObtainedItems.has_value());
         EXPECT_EQ(l.ObtainedItems->at(0).Id.Value, "ammo_small-bore");
         EXPECT_FALSE(l.ShownItems.has_value()) << "an absent list is none, not empty";
       },
       R"({"Level":5,"PreviousHealth":100,"NewHealth":110,
           "ObtainedItems":[{"Stackable":true,"Amount":3,"Id":{"Type":"FriendlyId","Value":"ammo_small-bore"},"UniqueId":"c-1","InstancesIds":null}],
           "ShownItems":null})"},
  });
}

TEST_F(PlayerRecordsJson, FitnessRecords) {
  CheckRoundTrips<FitnessData>({
      {"every member",
       R"({"StepsTotal":2000,"StepsToday":100,"CaloriesBurnedTotal":80.5,"CaloriesBurnedToday":4.25,"DistanceTotal":1500,
           "DistanceToday":70,"WeeklyMilestones1":[1,0,1],"WeeklyMilestones2":[],"Milestone1TodaySet":true,"Milestone2TodaySet":false})",
       [](const FitnessData& f) {
         EXPECT_EQ(f.StepsTotal, 2000);
         EXPECT_FLOAT_EQ(f.CaloriesBurnedToday, 4.25f);
         EXPECT_EQ(f.DistanceToday, 70);
         EXPECT_EQ(f.WeeklyMilestones1, (std::vector<int>{1, 0, 1}));
         EXPECT_EQ(f.WeeklyMilestones2, std::vector<int>{});
         EXPECT_TRUE(f.Milestone1TodaySet);
       }},
  });
  CheckRoundTrips<PlayerFitnessInfo>({{"measures", R"({"Weight":72,"Height":181})", [](const PlayerFitnessInfo& p) {
                                         EXPECT_EQ(p.Weight, 72);
                                         EXPECT_EQ(p.Height, 181);
                                       }}});
  CheckRoundTrips<MilestoneData>({
      {"camel-case names; an absent daily milestone keeps 35000", R"({"percentage":0.5,"steps":1200})",
       [](const MilestoneData& m) {
         EXPECT_FLOAT_EQ(m.Percentage, 0.5f);
         EXPECT_EQ(m.DailyMilestone, 35000);
         EXPECT_FLOAT_EQ(m.Steps, 1200.0f);
       },
       R"({"percentage":0.5,"dailyMilestone":35000,"steps":1200,"stepsProgressPercentage":0,"maxSteps":0})"},
  });
  CheckRoundTrips<UpdateFitnessDataResponse>({
      {"the backend's copy and a save time",
       R"({"FitnessData":{"StepsTotal":10,"StepsToday":10},"SaveTime":"2027-01-01T10:00:00.1234567Z"})",
       [](const UpdateFitnessDataResponse& r) {
         ASSERT_TRUE(r.FitnessData.has_value());
         EXPECT_EQ(r.FitnessData->StepsToday, 10);
         EXPECT_FALSE(r.FitnessData->WeeklyMilestones1.has_value());
         EXPECT_FALSE(r.CurrentStats.has_value());
         EXPECT_FALSE(r.LevelsReached.has_value());
         ASSERT_TRUE(r.SaveTime.has_value());
       },
       R"({"LevellingItems":null,
           "FitnessData":{"StepsTotal":10,"StepsToday":10,"CaloriesBurnedTotal":0,"CaloriesBurnedToday":0,"DistanceTotal":0,
                          "DistanceToday":0,"WeeklyMilestones1":null,"WeeklyMilestones2":null,"Milestone1TodaySet":false,
                          "Milestone2TodaySet":false},
           "SaveTime":"2027-01-01T10:00:00.1234560Z"})"},
  });
}

TEST_F(PlayerRecordsJson, TaskRecordsAndTheirRenamedMembers) {
  const char* task =
      R"({"Id":12,"TaskStatus":3,"Type":6,"UnitsCompleted":4,"UnitsNeeded":4,
          "TaskRewards":{"XPMin":10,"XPMax":20,"TimedMultiplier":2,
             "RewardItems":[{"Stackable":false,"Amount":1,"Id":{"Type":"FriendlyId","Value":"weapon_heatgun"},"UniqueId":"c-9","InstancesIds":[7]}],
             "RewardAliens":[{"InstanceId":3,"FriendlyId":"alien_cthulhu","ScalingValues":{"HP":1.5,"Defense":1,"DPH":1,"AttackAccuracy":1,"AttackFrequency":1}}]}})";
  CheckRoundTrips<ActiveTaskData>({
      {"a rewarded task", task,
       [](const ActiveTaskData& t) {
         EXPECT_EQ(t.Id, 12);
         EXPECT_EQ(t.TaskStatus, TaskStatus::Rewarded);
         EXPECT_EQ(t.Type, TaskType::DefeatT1);
         ASSERT_TRUE(t.Rewards.has_value());
         EXPECT_EQ(t.Rewards->TimedMultiplier, 2);
         ASSERT_TRUE(t.Rewards->RewardOptionsItems.has_value());
         EXPECT_EQ(t.Rewards->RewardOptionsItems->at(0).InstancesIds, std::vector<int>{7});
         ASSERT_TRUE(t.Rewards->RewardOptionsAliens.has_value());
         EXPECT_EQ(t.Rewards->RewardOptionsAliens->at(0).FriendlyId, "alien_cthulhu");
       }},
      {"without rewards", R"({"Id":1,"TaskStatus":0,"Type":1,"UnitsCompleted":0,"UnitsNeeded":3})",
       [](const ActiveTaskData& t) { EXPECT_FALSE(t.Rewards.has_value()); },
       R"({"Id":1,"TaskStatus":0,"Type":1,"TaskRewards":null,"UnitsCompleted":0,"UnitsNeeded":3})"},
  });
  CheckRoundTrips<TaskPlayerData>({
      {"an empty list", R"({"ActiveTasks":[]})",
       [](const TaskPlayerData& d) {
         ASSERT_TRUE(d.ActiveTasks.has_value());
         EXPECT_TRUE(d.ActiveTasks->empty());
       }},
      {"no list", "{}", [](const TaskPlayerData& d) { EXPECT_FALSE(d.ActiveTasks.has_value()); },
       R"({"ActiveTasks":null})"},
  });
  CheckRoundTrips<TaskClientData>({
      {"giving up", R"({"TaskId":12,"CanceledByClient":true})",
       [](const TaskClientData& c) {
         EXPECT_EQ(c.TaskId, 12);
         EXPECT_TRUE(c.CanceledByClient);
       }},
  });
  EXPECT_EQ(ToJsonText(TaskType::None), "0") << "the task-creation parameter is the bare integer";
  EXPECT_EQ(ToJsonText(TaskType::CatchHigh), "2");
  CheckRoundTrips<CreateTaskResponse>({
      {"the new task and the list",
       R"({"NewTask":{"Id":2,"TaskStatus":0,"Type":9,"TaskRewards":null,"UnitsCompleted":0,"UnitsNeeded":1},
           "ActiveTasks":{"ActiveTasks":[{"Id":2,"TaskStatus":0,"Type":9,"TaskRewards":null,"UnitsCompleted":0,"UnitsNeeded":1}]}})",
       [](const CreateTaskResponse& r) {
         ASSERT_TRUE(r.NewTask.has_value());
         EXPECT_EQ(r.NewTask->Type, TaskType::TutorialOffload);
         EXPECT_EQ(r.ActiveTasks->ActiveTasks->size(), 1u);
       }},
  });
  CheckRoundTrips<ResolveTaskResponse>({
      {"a levelling answer",
       R"({"CurrentStats":{"Level":2,"NextLevelXP":0,"PrevLevelXP":0,"CurrentLevelXP":0,"CurrentHP":1,"MaxHP":1,"TotalXP":5},
           "ItemRewards":[{"ObtainedItems":[],"ShownItems":null}],"ActiveTasks":{"ActiveTasks":[]},
           "LevellingItems":null,"SaveTime":null})",
       [](const ResolveTaskResponse& r) {
         EXPECT_EQ(r.CurrentStats->TotalXP, 5);
         ASSERT_TRUE(r.ItemRewards.has_value());
         EXPECT_TRUE(r.ItemRewards->at(0).ObtainedItems->empty());
         EXPECT_FALSE(r.SaveTime.has_value());
       }},
  });
  CheckRoundTrips<std::vector<TutorialID>>({
      {"the tutorials played", "[0,1,5]", [](const std::vector<TutorialID>& t) {
         EXPECT_EQ(t, (std::vector<TutorialID>{TutorialID::StarterPack, TutorialID::FirstEquipScreen, TutorialID::Hub}));
       }},
  });
}

}  // namespace
