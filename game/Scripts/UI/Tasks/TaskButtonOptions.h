#pragma once
// The give-up panel inside a task's detail pop-up: give up, then confirm or cancel. While the
// backend is asked its buttons and the detail's close button are locked; a refusal unlocks them.
#include <optional>

#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/UI/Popups/Popup.h"
#include "backend/BackendError.h"
#include "ui/Button.h"

namespace game {

class TaskButtonOptions : public Popup {
 public:
  // Designer-set.
  engine::Ref<engine::GameObject> _giveUpPanel;
  engine::Ref<engine::GameObject> _confirmGiveUpPanel;
  engine::Ref<ui::Button> _giveUpButton;
  engine::Ref<ui::Button> _confirmGiveUpButton;
  engine::Ref<ui::Button> _cancelGiveUpButton;

  // Raised once the backend confirmed the give-up.
  engine::Event<> OnTaskGivenUp;

  void Init(const ActiveTaskData& task, const engine::Ref<ui::Button>& closeButton);
  void GiveUp();
  void ConfirmGiveUp();
  void CancelGiveUp();

 protected:
  void OnEnable() override;

 private:
  void OnSuccess();
  void OnError(const backend::BackendError& error);
  void SetButtonsInteractable(bool interactable);

  engine::Ref<ui::Button> _closeButton;
  std::optional<ActiveTaskData> _activeTask;
};

}  // namespace game
