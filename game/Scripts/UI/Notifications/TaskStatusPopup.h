#pragma once
// The map's notice of one task that succeeded or failed: the kind's icon, the state and the units
// done. Its task-list button asks for the list; a finger down outside the interface dismisses it.
// It is destroyed whenever it is disabled.
#include <optional>
#include <string>

#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/TitleData/TasksTitleData.h"
#include "Scripts/UI/Popups/Popup.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class TaskStatusPopup : public Popup {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _taskStatus;
  engine::Ref<ui::Image> _taskTypeIcon;
  engine::Ref<ui::Text> _unitsCompletedText;
  engine::Ref<ui::Button> _closeButtonTask;
  std::string _taskStatusCompleted = "TaskStatusCompleted";
  std::string _taskStatusFailed = "TaskStatusFailed";

  engine::Event<> OnTaskListPressed;

  void Init(const ActiveTaskData& task, const std::optional<TaskData>& kind);
  // Raises OnTaskListPressed, then destroys the pop-up.
  void OnTaskListPressedInvoke();
  void OnPointerDown();
  const std::optional<ActiveTaskData>& Task() const { return _task; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<ActiveTaskData> _task;
};

}  // namespace game
