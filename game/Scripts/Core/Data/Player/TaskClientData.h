#pragma once
// The request that claims a completed task's reward or gives a task up.
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct TaskClientData {
  int TaskId = 0;
  bool CanceledByClient = false;  // false: claim the reward; true: give the task up

  TaskClientData() = default;
  TaskClientData(int taskId, bool canceledByClient) : TaskId(taskId), CanceledByClient(canceledByClient) {}
};

void Members(auto& visit, RecordOf<TaskClientData> auto& r) {
  visit("TaskId", r.TaskId);
  visit("CanceledByClient", r.CanceledByClient);
}
ORBITSNARE_JSON_RECORD(TaskClientData)

}  // namespace game
