/*
 * Fills the detail pop-up by way of TaskLook and keeps the task for whoever opened it.
 */
#include "Scripts/UI/Tasks/TaskDetailUIElement.h"

#include "Scripts/Manager/TaskManager.h"

namespace game {

TaskLook TaskDetailUIElement::Look() const {
  return {_taskTypeIcon, _taskDescription, _taskTypeSuffix, _taskDescriptionSuffix, _alienSprite, _hubSprite};
}

void TaskDetailUIElement::Init(const ActiveTaskData& task, const std::optional<TaskData>& kind) {
  _task = task;
  const TaskLook look = Look();
  look.ShowIconAndDescription(task, kind);
  // Reward pictures depend on the kind alone, so a task without one gets none, while its suffix
  // still follows from the task's type.
  if (kind) TaskManager::Instance()->GetRewards(*kind, _rewardSpawnTransform, _rewardItemSlot);
  look.ShowSuffix(task.Type);
}

void TaskDetailUIElement::SetDescriptionSuffix(const std::string& sprite, const std::optional<std::string>& text) {
  Look().SetDescriptionSuffix(sprite, text);
}

}  // namespace game
