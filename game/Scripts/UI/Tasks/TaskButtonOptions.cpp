/*
 * Runs the give-up dialogue: the first button swaps two panels, confirming sends the request to
 * the task manager, and cancelling swaps them back. During the request the buttons are locked and
 * the shared loading pop-up is open; both outcomes hide it again. Init must supply the task first,
 * or confirming does nothing.
 */
#include "Scripts/UI/Tasks/TaskButtonOptions.h"

#include "Scripts/Manager/TaskManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"

namespace game {

namespace {

using PopUpType = ScreenManager::PopUpType;

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

void TaskButtonOptions::Init(const ActiveTaskData& task, const engine::Ref<ui::Button>& closeButton) {
  _activeTask = task;
  _closeButton = closeButton;
}

void TaskButtonOptions::OnEnable() {
  if (_giveUpButton) ListenWhileEnabled(_giveUpButton->onClick.Subscribe(this, &TaskButtonOptions::GiveUp));
  if (_confirmGiveUpButton)
    ListenWhileEnabled(_confirmGiveUpButton->onClick.Subscribe(this, &TaskButtonOptions::ConfirmGiveUp));
  if (_cancelGiveUpButton)
    ListenWhileEnabled(_cancelGiveUpButton->onClick.Subscribe(this, &TaskButtonOptions::CancelGiveUp));
  Popup::OnEnable();
}

void TaskButtonOptions::GiveUp() {
  SetActive(_giveUpPanel, false);
  SetActive(_confirmGiveUpPanel, true);
}

void TaskButtonOptions::CancelGiveUp() {
  SetActive(_giveUpPanel, true);
  SetActive(_confirmGiveUpPanel, false);
}

void TaskButtonOptions::ConfirmGiveUp() {
  if (!_activeTask) return;
  // Locked before the request goes out, so that a second click cannot send it twice or close the
  // detail meanwhile.
  SetButtonsInteractable(false);
  ScreenManager::Instance()->OpenPopUp(PopUpType::Loading, std::nullopt);
  // The answer comes later, when this panel may be gone; the callbacks check the reference before
  // touching it.
  const auto self = Self<TaskButtonOptions>();
  TaskManager::Instance()->ResolveTask(
      TaskClientData(_activeTask->Id, true),
      [self] {
        if (self) self->OnSuccess();
      },
      [self](const backend::BackendError& error) {
        if (self) self->OnError(error);
      });
}

void TaskButtonOptions::OnSuccess() {
  // Raised before the destroy request, so listeners run while the panel still stands.
  OnTaskGivenUp.Invoke();
  ScreenManager::Instance()->HidePopUp(PopUpType::Loading);
  engine::Destroy(gameObject());
}

void TaskButtonOptions::OnError(const backend::BackendError& error) {
  engine::Log::Error("[Task give up] - there was an error while trying to give up task - " + error.ErrorMessage);
  ScreenManager::Instance()->HidePopUp(PopUpType::Loading);
  // The confirm panel stays up, so the player can try again or cancel.
  SetButtonsInteractable(true);
}

void TaskButtonOptions::SetButtonsInteractable(bool interactable) {
  // Unset buttons are skipped; the close button is unset until Init passes it in.
  for (const auto& button : {_confirmGiveUpButton, _cancelGiveUpButton, _closeButton})
    if (button) button->SetInteractable(interactable);
}

}  // namespace game
