#include "Scripts/UI/Notifications/TaskNotificationHandler.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Utils/TemplateInstance.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Manager/TaskManager.h"
#include "Scripts/UI/MapUI/Canvas/InGameCanvasController.h"

namespace game {

void TaskNotificationHandler::Awake() { _inGameCanvasController = engine::FindObjectOfType<InGameCanvasController>(); }

void TaskNotificationHandler::OnEnable() {
  TaskManager* tasks = TaskManager::Instance();
  ListenWhileEnabled(tasks->OnTaskSuccess.Subscribe(this, &TaskNotificationHandler::UpdateElements));
  ListenWhileEnabled(tasks->OnTaskFail.Subscribe(this, &TaskNotificationHandler::UpdateElements));
  // Successes and failures already in the player's list are told at once.
  tasks->ParseTasks(LocalDataStorage::Instance()->ServerData->Player.TaskData());
}

bool TaskNotificationHandler::IsQueuedOrShown(int taskId) const {
  if (_currentPopup && _currentPopup->Task() && _currentPopup->Task()->Id == taskId) return true;
  return std::any_of(_updatedTasksList.begin(), _updatedTasksList.end(),
                     [taskId](const ActiveTaskData& queued) { return queued.Id == taskId; });
}

void TaskNotificationHandler::UpdateElements(const std::vector<ActiveTaskData>& tasks) {
  for (const auto& task : tasks)
    if (!IsQueuedOrShown(task.Id)) _updatedTasksList.push_back(task);
  // A pop-up on show hands over to the next one when it closes.
  if (_currentPopup) {
    if (_notificationImage && !_updatedTasksList.empty()) _notificationImage->SetSprite(_enabledSprite);
    return;
  }
  CheckForNextTask();
}

void TaskNotificationHandler::ForgetCurrentPopup() {
  _popupNews.DisconnectAll();
  _currentPopup = {};
}

void TaskNotificationHandler::CheckForNextTask() {
  ForgetCurrentPopup();
  if (_notificationImage) _notificationImage->SetSprite(_updatedTasksList.empty() ? _disabledSprite : _enabledSprite);
  if (_updatedTasksList.empty()) return;
  const ActiveTaskData task = _updatedTasksList.front();
  _updatedTasksList.pop_front();
  _currentPopup = InstantiateAs<TaskStatusPopup>(_taskStatusPopupPrefab, engine::Ref<engine::GameObject>(&gameObject()),
                                                 "[TaskNotificationHandler] - ");
  if (!_currentPopup) return;
  _currentPopup->Init(task, TaskManager::Instance()->GetTaskDataFromTitleData(task));
  SoundManager::Instance()->PlayOneShotSFX(task.TaskStatus == TaskStatus::Success ? "sfx_reward" : "sfx_lose");
  _popupNews += _currentPopup->OnTaskListPressed.Subscribe(this, &TaskNotificationHandler::TaskListPressed);
  _popupNews += _currentPopup->OnPopupClosed.Subscribe(this, &TaskNotificationHandler::CheckForNextTask);
}

void TaskNotificationHandler::TaskListPressed() {
  _updatedTasksList.clear();
  if (_inGameCanvasController) _inGameCanvasController->ShowTaskList();
  if (_currentPopup) engine::Destroy(_currentPopup->gameObject());
}

}  // namespace game
