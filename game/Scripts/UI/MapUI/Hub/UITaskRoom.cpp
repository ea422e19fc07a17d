/*
 * Runs the hub's task creation from click to result. Enabling draws the create button from the
 * stored tasks, then follows later changes through UpdateTasks. A click locks both buttons, opens
 * the loading pop-up and sends the request; the answer ends in ShowDetail or ShowError, which both
 * close that pop-up and unlock the buttons.
 */
#include "Scripts/UI/MapUI/Hub/UITaskRoom.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Utils/TemplateInstance.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Manager/TaskManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "ui/Image.h"

namespace game {

namespace {

using PopUpType = ScreenManager::PopUpType;

const std::optional<TaskPlayerData>& PlayerTasks() {
  return LocalDataStorage::Instance()->ServerData->Player.TaskData();
}

}  // namespace

void UITaskRoom::OnEnable() {
  Popup::OnEnable();
  // With no stored tasks a default record stands in, so the button still gets a state.
  UpdateTasks(PlayerTasks().value_or(TaskPlayerData{}));
  ListenWhileEnabled(DataEvents::OnPlayerTaskDataChanged().Subscribe(this, &UITaskRoom::UpdateTasks));
  if (_createTaskButton) ListenWhileEnabled(_createTaskButton->onClick.Subscribe(this, &UITaskRoom::CreateAnyTask));
  if (_closeButton) ListenWhileEnabled(_closeButton->onClick.Subscribe<Popup>(this, &Popup::Hide));
}

void UITaskRoom::OnDisable() {
  Popup::OnDisable();
  if (_createTaskButton) _createTaskButton->onClick.Clear();
  if (_closeButton) _closeButton->onClick.Clear();
}

void UITaskRoom::UpdateTasks(const TaskPlayerData& taskData) {
  if (!_createTaskButton) return;
  const std::size_t active = taskData.ActiveTasks ? taskData.ActiveTasks->size() : 0;
  // Strictly below the cap: 4 active tasks leave room for one more, 5 do not.
  const bool canCreate = active < static_cast<std::size_t>(MAX_TASK_COUNT);
  // The cap acts through SetEnabled and the request lock through SetInteractable, so unlocking
  // after a request does not lift the cap.
  _createTaskButton->SetEnabled(canCreate);
  if (_taskNotification) _taskNotification->SetActive(canCreate);
  if (auto image = _createTaskButton->gameObject().GetComponent<ui::Image>())
    image->SetSprite(canCreate ? _createButtonEnabled : _createButtonDisabled);
}

void UITaskRoom::SetButtonsInteractive(bool interactive) {
  if (_createTaskButton) _createTaskButton->SetInteractable(interactive);
  if (_closeButton) _closeButton->SetInteractable(interactive);
}

void UITaskRoom::CreateTask(TaskType type) {
  SetButtonsInteractive(false);
  ScreenManager::Instance()->OpenPopUp(PopUpType::Loading, std::nullopt);
  // The answer may arrive after the room is gone, so both callbacks hold this handle and test it
  // before use.
  const auto self = Self<UITaskRoom>();
  TaskManager::Instance()->CreateTask(
      type,
      [self] {
        if (self) self->ShowDetail();
      },
      [self](const backend::BackendError& error) {
        if (self) self->ShowError(error);
      });
}

void UITaskRoom::ShowDetail() {
  OnTaskCreated.Invoke();
  SoundManager::Instance()->PlayOneShotSFX("sfx_task");
  ScreenManager::Instance()->HidePopUp(PopUpType::Loading);
  const auto& tasks = PlayerTasks();
  // back() needs a non-empty list; the task just created is taken to be the last entry.
  if (tasks && tasks->ActiveTasks && !tasks->ActiveTasks->empty()) {
    const ActiveTaskData& newest = tasks->ActiveTasks->back();
    _taskDetail = InstantiateAs<TaskDetailUIElement>(_taskDetailPrefab, engine::Ref<engine::GameObject>(&gameObject()),
                                                     "[UITaskRoom] - ");
    if (_taskDetail) _taskDetail->Init(newest, TaskManager::Instance()->GetTaskDataFromTitleData(newest));
  }
  // Stands outside the branch, so the buttons unlock even when there was no task to show.
  SetButtonsInteractive(true);
}

void UITaskRoom::ShowError(const backend::BackendError& error) {
  engine::Log::Error("[UITaskRoom] - " + error.ErrorMessage);
  ScreenManager::Instance()->HidePopUp(PopUpType::Loading);
  ScreenManager::Instance()->OpenPopUp(PopUpType::ErrorPopup, "Something went wrong.", true, POPUP_LIFETIME);
  SetButtonsInteractive(true);
}

}  // namespace game
