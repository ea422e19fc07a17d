/*
 * Keeps a list of task rows in step with the player's task data and handles what the rows report.
 * Start draws the stored data once, and while the screen is enabled each change event redraws it
 * through ShowActiveTasks. A row's signals lead to Resolve, which claims the reward, or to
 * ShowDetail, which opens the detail with its give-up options. Neither path edits the rows itself:
 * they change when new task data arrives.
 */
#include "Scripts/UI/Tasks/TasksScreen.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Utils/TemplateInstance.h"
#include "Scripts/Manager/TaskManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"

namespace game {

namespace {

using PopUpType = ScreenManager::PopUpType;

}  // namespace

// A player without a task record is shown as one with no tasks.
void TasksScreen::Start() {
  GameScreen::Start();
  ShowActiveTasks(LocalDataStorage::Instance()->ServerData->Player.TaskData().value_or(TaskPlayerData{}));
}

void TasksScreen::OnEnable() {
  GameScreen::OnEnable();
  ListenWhileEnabled(DataEvents::OnPlayerTaskDataChanged().Subscribe(this, &TasksScreen::ShowActiveTasks));
  if (_closeButton) ListenWhileEnabled(_closeButton->onClick.Subscribe<GameScreen>(this, &GameScreen::Close));
}

// A missing list and an empty list count as the same case. Old rows are destroyed before the early
// return, so an emptied list leaves none behind.
void TasksScreen::ShowActiveTasks(const TaskPlayerData& taskData) {
  const bool none = !taskData.ActiveTasks || taskData.ActiveTasks->empty();
  if (none) {
    if (_noTaskPopup) _noTaskPopup->gameObject().SetActive(true);
    if (_noTaskText) _noTaskText->gameObject().SetActive(true);
  }
  for (const auto& row : _activeTaskList)
    if (row) engine::Destroy(row->gameObject());
  _activeTaskList.clear();
  if (none) return;
  const auto parent = _spawnTransform ? _spawnTransform : engine::Ref<engine::GameObject>(&gameObject());
  int index = 0;
  for (const auto& task : *taskData.ActiveTasks) {
    auto row = InstantiateAs<ActiveTaskUIElement>(_activeTaskPrefab, parent, "[TasksScreen] - ");
    // A row that can't be created ends the build; rows made before it stay listed.
    if (!row) return;
    row->OnTaskRewardClicked.Add(this, &TasksScreen::Resolve);
    row->OnTaskDetailClicked.Add(this, &TasksScreen::ShowDetail);
    // Rows run downwards from the first: index 0 is at -68, index 1 at -68 - 165 = -233, index 2
    // at -398.
    row->transform().SetLocalPosition({0.0f, INITIAL_Y_VALUE - BASE_Y_VALUE_INCREMENT * static_cast<float>(index), 0.0f});
    row->Init(task, TaskManager::Instance()->GetTaskDataFromTitleData(task));
    _activeTaskList.push_back(row);
    ++index;
  }
}

void TasksScreen::Resolve(const ActiveTaskData& task) {
  ScreenManager::Instance()->OpenPopUp(PopUpType::Loading, std::nullopt);
  // The answer comes later, so the callbacks hold a reference they can test instead of a bare this
  // pointer.
  const auto self = Self<TasksScreen>();
  TaskManager::Instance()->ResolveTask(
      TaskClientData(task.Id, false),
      [self] {
        if (self) self->OnResolveTaskSuccess();
      },
      [self](const backend::BackendError& error) {
        if (self) self->OnResolveTaskError(error);
      });
}

void TasksScreen::OnResolveTaskSuccess() { ScreenManager::Instance()->HidePopUp(PopUpType::Loading); }

void TasksScreen::OnResolveTaskError(const backend::BackendError& error) {
  engine::Log::Error("[Task claim] - there was an error while trying to claim task rewards - " + error.ErrorMessage);
  // The loading popup goes away before the error is opened, so the two don't overlap.
  ScreenManager::Instance()->HidePopUp(PopUpType::Loading);
  ScreenManager::Instance()->OpenPopUp(PopUpType::ErrorPopup, "Something went wrong.", true, POPUP_LIFETIME);
}

// The options are created under the detail's object, not under the screen. That is why CloseTask
// destroys just the detail object and then clears both references.
void TasksScreen::ShowDetail(const ActiveTaskData& task) {
  _activeTaskDetail =
      InstantiateAs<TaskDetailUIElement>(_taskDetailPrefab, engine::Ref<engine::GameObject>(&gameObject()), "[TasksScreen] - ");
  if (!_activeTaskDetail) return;
  _activeTaskDetail->Init(task, TaskManager::Instance()->GetTaskDataFromTitleData(task));
  _taskButtonOptionsInstantiated = InstantiateAs<TaskButtonOptions>(
      _taskOptionsPrefab, engine::Ref<engine::GameObject>(&_activeTaskDetail->gameObject()), "[TasksScreen] - ");
  if (!_taskButtonOptionsInstantiated) return;
  // The options also receive the detail's close button, so the detail must exist before them.
  _taskButtonOptionsInstantiated->Init(task, _activeTaskDetail->CloseButton);
  _taskButtonOptionsInstantiated->OnTaskGivenUp.Add(this, &TasksScreen::CloseTask);
}

void TasksScreen::CloseTask() {
  if (_activeTaskDetail) engine::Destroy(_activeTaskDetail->gameObject());
  _activeTaskDetail = {};
  _taskButtonOptionsInstantiated = {};
}

}  // namespace game
