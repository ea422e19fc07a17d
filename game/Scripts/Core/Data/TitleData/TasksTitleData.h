#pragma once
// The kinds of task and their possible rewards ("Tasks"). On the wire the two lists are "Common"
// and "Super".
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Player/TaskEnums.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct TaskRewardOptions {
  std::string Reward;  // a `RewardOptions` name or an item's friendly ID, by the kind's reward type
  int Amount = 0;      // carried, not read

  TaskRewardOptions() = default;
  TaskRewardOptions(std::string reward, int amount) : Reward(std::move(reward)), Amount(amount) {}
};

struct TaskRewardsTemplate {
  int XPMin = 0;            // carried, not read
  int XPMax = 0;            // carried, not read
  int TimedMultiplier = 0;  // carried, not read
  std::optional<std::vector<TaskRewardOptions>> RewardOptions;  // one entry per reward picture

  TaskRewardsTemplate() = default;
  TaskRewardsTemplate(int xpMin, int xpMax, int timedMultiplier,
                      std::optional<std::vector<TaskRewardOptions>> rewardOptions)
      : XPMin(xpMin), XPMax(xpMax), TimedMultiplier(timedMultiplier), RewardOptions(std::move(rewardOptions)) {}
};

// One kind of task.
struct TaskData {
  TaskType Type = TaskType::None;
  TaskRewardType RewardType = TaskRewardType::Variable;
  int UnitMin = 0;  // carried, not read
  int UnitMax = 0;  // carried, not read
  int UnitMid = 0;  // carried, not read
  std::optional<TaskRewardsTemplate> Rewards;
};

struct TasksTitleData {
  std::optional<std::vector<TaskData>> CommonTasks;  // the kinds a task is looked up in
  std::optional<std::vector<TaskData>> SuperTasks;   // carried, not read
};

void Members(auto& visit, RecordOf<TaskRewardOptions> auto& r) {
  visit("Reward", r.Reward);
  visit("Amount", r.Amount);
}
ORBITSNARE_JSON_RECORD(TaskRewardOptions)
void Members(auto& visit, RecordOf<TaskRewardsTemplate> auto& r) {
  visit("XPMin", r.XPMin);
  visit("XPMax", r.XPMax);
  visit("TimedMultiplier", r.TimedMultiplier);
  visit("RewardOptions", r.RewardOptions);
}
ORBITSNARE_JSON_RECORD(TaskRewardsTemplate)
void Members(auto& visit, RecordOf<TaskData> auto& r) {
  visit("Type", r.Type);
  visit("RewardType", r.RewardType);
  visit("UnitMin", r.UnitMin);
  visit("UnitMax", r.UnitMax);
  visit("UnitMid", r.UnitMid);
  visit("Rewards", r.Rewards);
}
ORBITSNARE_JSON_RECORD(TaskData)
void Members(auto& visit, RecordOf<TasksTitleData> auto& r) {
  visit("Common", r.CommonTasks);
  visit("Super", r.SuperTasks);
}
ORBITSNARE_JSON_RECORD(TasksTitleData)

}  // namespace game
