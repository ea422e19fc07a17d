#pragma once
// The player's tasks as the backend lists them ("TaskData"): each task's state, kind, progress and
// rewards. The service keeps and answers them, the game reads them.
#include <optional>
#include <utility>
#include <vector>

#include "protocol/Aliens.h"
#include "protocol/Enumerations.h"
#include "protocol/Items.h"
#include "protocol/JsonRecord.h"

namespace protocol {

// What one active task grants. On the wire the two lists are "RewardItems" and "RewardAliens".
struct TaskRewards {
  int XPMin = 0;            // carried, not read by the game
  int XPMax = 0;            // carried, not read by the game
  int TimedMultiplier = 0;  // carried, not read by the game
  std::optional<std::vector<ItemInfo>> RewardOptionsItems;
  // Read once the task is `Rewarded`: the player's caught aliens after the reward.
  std::optional<std::vector<AlienInstance>> RewardOptionsAliens;

  TaskRewards() = default;
  TaskRewards(int xpMin, int xpMax, int timedMultiplier, std::optional<std::vector<ItemInfo>> rewardOptionsItems,
              std::optional<std::vector<AlienInstance>> rewardOptionsAliens)
      : XPMin(xpMin),
        XPMax(xpMax),
        TimedMultiplier(timedMultiplier),
        RewardOptionsItems(std::move(rewardOptionsItems)),
        RewardOptionsAliens(std::move(rewardOptionsAliens)) {}
};

void Members(auto& visit, RecordOf<TaskRewards> auto& r) {
  visit("XPMin", r.XPMin);
  visit("XPMax", r.XPMax);
  visit("TimedMultiplier", r.TimedMultiplier);
  visit("RewardItems", r.RewardOptionsItems);
  visit("RewardAliens", r.RewardOptionsAliens);
}
ORBITSNARE_JSON_RECORD(TaskRewards)

// One task of the player. On the wire `Rewards` is "TaskRewards".
struct ActiveTaskData {
  int Id = 0;  // sent back to resolve the task
  protocol::TaskStatus TaskStatus = protocol::TaskStatus::InProgress;
  TaskType Type = TaskType::None;
  std::optional<TaskRewards> Rewards;
  int UnitsCompleted = 0;
  int UnitsNeeded = 0;

  ActiveTaskData() = default;
  ActiveTaskData(int id, protocol::TaskStatus taskStatus, TaskType type, std::optional<TaskRewards> rewards,
                 int unitsCompleted, int unitsNeeded)
      : Id(id),
        TaskStatus(taskStatus),
        Type(type),
        Rewards(std::move(rewards)),
        UnitsCompleted(unitsCompleted),
        UnitsNeeded(unitsNeeded) {}
};

void Members(auto& visit, RecordOf<ActiveTaskData> auto& r) {
  visit("Id", r.Id);
  visit("TaskStatus", r.TaskStatus);
  visit("Type", r.Type);
  visit("TaskRewards", r.Rewards);
  visit("UnitsCompleted", r.UnitsCompleted);
  visit("UnitsNeeded", r.UnitsNeeded);
}
ORBITSNARE_JSON_RECORD(ActiveTaskData)

struct TaskPlayerData {
  std::optional<std::vector<ActiveTaskData>> ActiveTasks;  // in the backend's order
};

void Members(auto& visit, RecordOf<TaskPlayerData> auto& r) { visit("ActiveTasks", r.ActiveTasks); }
ORBITSNARE_JSON_RECORD(TaskPlayerData)

}  // namespace protocol
