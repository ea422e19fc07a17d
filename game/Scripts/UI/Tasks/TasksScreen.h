#pragma once
// The full-screen task list: one row per task, rebuilt whenever the player's tasks change while the
// screen is open; a complete task is claimed from its row, a task in progress opens its detail with
// the give-up panel.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UI/Tasks/ActiveTaskUIElement.h"
#include "Scripts/UI/Tasks/TaskButtonOptions.h"
#include "Scripts/UI/Tasks/TaskDetailUIElement.h"
#include "backend/BackendError.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class TasksScreen : public GameScreen {
 public:
  static constexpr float INITIAL_Y_VALUE = -68.0f;
  static constexpr float BASE_Y_VALUE_INCREMENT = 165.0f;
  static constexpr float POPUP_LIFETIME = 3.0f;

  // Designer-set.
  std::string _activeTaskPrefab;  // ActiveTaskUIElement template
  engine::Ref<ui::Image> _noTaskPopup;
  engine::Ref<ui::Text> _noTaskText;
  engine::Ref<engine::GameObject> _spawnTransform;
  engine::Ref<ui::Button> _closeButton;
  std::string _taskDetailPrefab;   // TaskDetailUIElement template
  std::string _taskOptionsPrefab;  // TaskButtonOptions template

  void ShowActiveTasks(const TaskPlayerData& taskData);
  void Resolve(const ActiveTaskData& task);
  void ShowDetail(const ActiveTaskData& task);
  void CloseTask();

  const std::vector<engine::Ref<ActiveTaskUIElement>>& ActiveTaskList() const { return _activeTaskList; }
  const engine::Ref<TaskDetailUIElement>& ActiveTaskDetail() const { return _activeTaskDetail; }
  const engine::Ref<TaskButtonOptions>& TaskButtonOptionsInstantiated() const { return _taskButtonOptionsInstantiated; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void OnResolveTaskSuccess();
  void OnResolveTaskError(const backend::BackendError& error);

  engine::Ref<TaskButtonOptions> _taskButtonOptionsInstantiated;
  engine::Ref<TaskDetailUIElement> _activeTaskDetail;
  std::vector<engine::Ref<ActiveTaskUIElement>> _activeTaskList;
};

}  // namespace game
