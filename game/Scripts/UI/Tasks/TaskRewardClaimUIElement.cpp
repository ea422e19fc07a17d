/*
 * Shows a finished task's rewards and raises an event with the stored task when claimed.
 */
#include "Scripts/UI/Tasks/TaskRewardClaimUIElement.h"

#include "Scripts/Manager/TaskManager.h"

namespace game {

void TaskRewardClaimUIElement::Init(const ActiveTaskData& task) {
  _taskData = task;
  // A task whose kind is not found gets no pictures, but can still be claimed.
  if (const auto kind = TaskManager::Instance()->GetTaskDataFromTitleData(task))
    TaskManager::Instance()->GetRewards(*kind, _spawnTransform, _rewardItemSlot);
}

void TaskRewardClaimUIElement::Resolve() { OnTaskRewardClicked.Invoke(_taskData); }

void TaskRewardClaimUIElement::OnEnable() {
  if (_claimButton) ListenWhileEnabled(_claimButton->onClick.Subscribe(this, &TaskRewardClaimUIElement::Resolve));
}

}  // namespace game
