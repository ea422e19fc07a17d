/*
 * Fills a task row from the task's data and its kind, then passes clicks on as events. The counts
 * decide between two states: a complete row shows the claim part, an unfinished one the reward
 * pictures. The look shared with the detail pop-up is left to TaskLook.
 */
#include "Scripts/UI/Tasks/ActiveTaskUIElement.h"

#include "Scripts/Manager/TaskManager.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

template <class T>
void SetObjectActive(const engine::Ref<T>& component, bool value) {
  if (component) component->gameObject().SetActive(value);
}

}  // namespace

// Built anew on each call, so it holds whatever the designer-set fields hold at that moment.
TaskLook ActiveTaskUIElement::Look() const {
  return {_taskTypeIcon, _taskDescription, _taskTypeSuffix, _taskDescriptionSuffix, _alienSprite, _hubSprite};
}

void ActiveTaskUIElement::Init(const ActiveTaskData& task, const std::optional<TaskData>& kind) {
  _activeTaskData = task;
  const TaskLook look = Look();
  look.ShowIconAndDescription(task, kind);
  // A goal of nothing is reached at once, rather than a fill that is not a number.
  const float fill = task.UnitsNeeded > 0 ? static_cast<float>(task.UnitsCompleted) / static_cast<float>(task.UnitsNeeded) : 1.0f;
  if (_progressBar) _progressBar->SetFillAmount(fill);
  // With 3 of 4 units the bar fills to 0.75 and the row is unfinished; with 0 of 0 this is true,
  // in step with the full bar above.
  _completed = task.UnitsCompleted >= task.UnitsNeeded;
  SetObjectActive(_completeMarkImage, _completed);
  SetObjectActive(_rewardClaim, _completed);
  const std::string done = std::to_string(task.UnitsCompleted);
  const std::string needed = std::to_string(task.UnitsNeeded);
  if (_completed) {
    if (_detailButton) _detailButton->SetInteractable(false);
    if (_rewardClaim) _rewardClaim->Init(task);
    if (_progressBarBG) {
      if (auto rect = _progressBarBG->gameObject().GetComponent<ui::RectTransform>())
        rect->SetSizeDelta({COMPLETED_BAR_WIDTH, COMPLETED_BAR_HEIGHT});
      _progressBarBG->SetSprite(_completedFillBar);
    }
    if (_unitsCompletedText) _unitsCompletedText->SetText("<color=green>" + done + "/" + needed + "</color>");
  } else {
    // Complete rows skip this, because the claim part's Init fetches the reward pictures itself.
    if (kind) TaskManager::Instance()->GetRewards(*kind, _spawnTransform, _rewardItemSlot);
    if (_unitsCompletedText)
      _unitsCompletedText->SetText("<color=yellow>" + done + "</color>/<color=#00FFF0>" + needed + "</color>");
  }
  look.ShowSuffix(task.Type);
}

void ActiveTaskUIElement::SetDescriptionSuffix(const std::string& sprite, const std::optional<std::string>& text) {
  Look().SetDescriptionSuffix(sprite, text);
}

void ActiveTaskUIElement::ShowDetail() { OnTaskDetailClicked.Invoke(_activeTaskData); }

void ActiveTaskUIElement::ClaimTask(const ActiveTaskData& task) { OnTaskRewardClicked.Invoke(task); }

// Both clicks are subscribed for the enabled time only, and either part may be left unset.
void ActiveTaskUIElement::OnEnable() {
  if (_rewardClaim)
    ListenWhileEnabled(_rewardClaim->OnTaskRewardClicked.Subscribe(this, &ActiveTaskUIElement::ClaimTask));
  if (_detailButton) ListenWhileEnabled(_detailButton->onClick.Subscribe(this, &ActiveTaskUIElement::ShowDetail));
}

}  // namespace game
