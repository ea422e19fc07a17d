#include "Scripts/UI/Notifications/TaskStatusPopup.h"

#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Manager/TaskManager.h"

namespace game {

void TaskStatusPopup::Init(const ActiveTaskData& task, const std::optional<TaskData>& kind) {
  _task = task;
  if (_taskTypeIcon) _taskTypeIcon->SetSprite(kind ? TaskManager::Instance()->DetermineTaskTypeIcon(*kind).value_or("") : "");
  if (_taskStatus) _taskStatus->SetSprite(task.TaskStatus == TaskStatus::Success ? _taskStatusCompleted : _taskStatusFailed);
  if (_unitsCompletedText) _unitsCompletedText->SetText(std::to_string(task.UnitsCompleted));
}

void TaskStatusPopup::OnTaskListPressedInvoke() {
  OnTaskListPressed.Invoke();
  engine::Destroy(gameObject());
}

void TaskStatusPopup::OnPointerDown() {
  if (gameObject().activeInHierarchy()) Hide();
}

void TaskStatusPopup::OnEnable() {
  Popup::OnEnable();
  if (_closeButtonTask)
    ListenWhileEnabled(_closeButtonTask->onClick.Subscribe(this, &TaskStatusPopup::OnTaskListPressedInvoke));
  if (PlayerInputManager::Exist())
    ListenWhileEnabled(PlayerInputManager::Instance()->OnPointerDown.Subscribe(this, &TaskStatusPopup::OnPointerDown));
}

void TaskStatusPopup::OnDisable() {
  engine::Destroy(gameObject());
  Popup::OnDisable();
}

}  // namespace game
