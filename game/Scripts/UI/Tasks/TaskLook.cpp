/*
 * Draws the parts that rows and detail pop-ups share, asking the task manager for icon and
 * description and choosing the suffix from the task's type.
 */
#include "Scripts/UI/Tasks/TaskLook.h"

#include "Scripts/Manager/TaskManager.h"

namespace game {

void TaskLook::ShowIconAndDescription(const ActiveTaskData& task, const std::optional<TaskData>& kind) const {
  // The description is worked out from the icon image, so without one neither is written.
  if (!taskTypeIcon) return;
  TaskManager* tasks = TaskManager::Instance();
  taskTypeIcon->SetSprite(kind ? tasks->DetermineTaskTypeIcon(*kind).value_or("") : "");
  // Must follow SetSprite, because the image passed here has to carry this task's sprite already.
  if (taskDescription) taskDescription->SetText(tasks->DetermineTaskDescription(task, *taskTypeIcon).value_or(""));
}

void TaskLook::ShowSuffix(TaskType type) const {
  switch (type) {
    case TaskType::CatchT1:
    case TaskType::DefeatT1:
      SetDescriptionSuffix(alienSprite, TYPE_TIER_ONE);
      break;
    case TaskType::CatchT2:
    case TaskType::DefeatT2:
      SetDescriptionSuffix(alienSprite, TYPE_TIER_TWO);
      break;
    case TaskType::CatchLow:
    case TaskType::CatchHigh:
    case TaskType::Defeat:
    case TaskType::TutorialOffload:
      SetDescriptionSuffix(alienSprite, std::nullopt);
      break;
    // Types not named above get the hub picture and no tier, and so would a newly added type.
    default:
      SetDescriptionSuffix(hubSprite, std::nullopt);
      break;
  }
}

void TaskLook::SetDescriptionSuffix(const std::string& sprite, const std::optional<std::string>& text) const {
  if (taskDescriptionSuffix) {
    if (text) taskDescriptionSuffix->SetText(*text);
    else taskDescriptionSuffix->gameObject().SetActive(false);
  }
  if (taskTypeSuffix) taskTypeSuffix->SetSprite(sprite);
}

}  // namespace game
