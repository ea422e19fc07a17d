#pragma once
// The hub's task room: asks the backend for a new task while fewer than MAX_TASK_COUNT are active,
// then shows the new task's details. Both buttons are locked while the request travels.
#include <string>

#include "Scripts/Core/Data/Player/TaskEnums.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/UI/Popups/Popup.h"
#include "Scripts/UI/Tasks/TaskDetailUIElement.h"
#include "backend/BackendError.h"
#include "ui/Button.h"

namespace game {

class UITaskRoom : public Popup {
 public:
  static constexpr float POPUP_LIFETIME = 3.0f;
  static constexpr int MAX_TASK_COUNT = 5;

  // Designer-set.
  std::string _taskDetailPrefab;  // TaskDetailUIElement template
  engine::Ref<engine::GameObject> _taskNotification;
  std::string _createButtonEnabled = "CreateTaskEnabled";
  std::string _createButtonDisabled = "CreateTaskDisabled";
  engine::Ref<ui::Button> _createTaskButton;
  engine::Ref<ui::Button> _closeButton;

  engine::Event<> OnTaskCreated;

  const engine::Ref<ui::Button>& ClaimButton() const { return _createTaskButton; }
  const engine::Ref<ui::Button>& CloseButton() const { return _closeButton; }
  const engine::Ref<TaskDetailUIElement>& TaskDetail() const { return _taskDetail; }

  void CreateTask(TaskType type);
  void UpdateTasks(const TaskPlayerData& taskData);
  void SetButtonsInteractive(bool interactive);
  void ShowDetail();
  void ShowError(const backend::BackendError& error);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreateAnyTask() { CreateTask(TaskType::None); }
  engine::Ref<TaskDetailUIElement> _taskDetail;
};

}  // namespace game
