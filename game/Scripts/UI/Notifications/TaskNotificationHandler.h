#pragma once
// Tells the map of tasks that succeeded or failed, one status pop-up at a time. Every announced
// task joins one queue (a task already queued or on show is not queued again); the next one is
// shown when the pop-up on show closes, so a list that brings successes and failures loses none.
// The notification image shows whether anything is still to be told.
#include <deque>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/UI/Notifications/TaskStatusPopup.h"
#include "engine/All.h"
#include "ui/Image.h"

namespace game {

class InGameCanvasController;

class TaskNotificationHandler : public engine::Component {
 public:
  // Designer-set.
  std::string _taskStatusPopupPrefab;  // TaskStatusPopup template
  engine::Ref<ui::Image> _notificationImage;
  std::string _enabledSprite = "TaskNotificationOn";
  std::string _disabledSprite = "TaskNotificationOff";

  void UpdateElements(const std::vector<ActiveTaskData>& tasks);
  void CheckForNextTask();
  void TaskListPressed();

  const std::deque<ActiveTaskData>& UpdatedTasksList() const { return _updatedTasksList; }
  const engine::Ref<TaskStatusPopup>& CurrentPopup() const { return _currentPopup; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool IsQueuedOrShown(int taskId) const;
  void ForgetCurrentPopup();

  engine::Ref<InGameCanvasController> _inGameCanvasController;
  std::deque<ActiveTaskData> _updatedTasksList;
  engine::Ref<TaskStatusPopup> _currentPopup;
  engine::Connections _popupNews;  // the shown pop-up's, until it is forgotten
};

}  // namespace game
