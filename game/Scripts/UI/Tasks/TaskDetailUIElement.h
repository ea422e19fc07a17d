#pragma once
// A pop-up with one task's icon, description, suffix and possible rewards. The list screen puts the
// give-up panel in it; the hub's task room shows it for a task just created.
#include <optional>
#include <string>

#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/TitleData/TasksTitleData.h"
#include "Scripts/UI/Popups/Popup.h"
#include "Scripts/UI/Tasks/TaskLook.h"
#include "ui/Button.h"

namespace game {

class TaskDetailUIElement : public Popup {
 public:
  static constexpr const char* TYPE_TIER_ONE = TaskLook::TYPE_TIER_ONE;
  static constexpr const char* TYPE_TIER_TWO = TaskLook::TYPE_TIER_TWO;

  // Designer-set.
  engine::Ref<ui::Button> CloseButton;
  std::string _rewardItemSlot;  // UITaskRewardSlot template
  engine::Ref<engine::GameObject> _rewardSpawnTransform;
  engine::Ref<ui::Image> _taskTypeIcon;
  engine::Ref<ui::Text> _taskDescription;
  engine::Ref<ui::Image> _taskTypeSuffix;
  engine::Ref<ui::Text> _taskDescriptionSuffix;
  std::string _alienSprite = "SuffixAlien";
  std::string _hubSprite = "SuffixHub";

  void Init(const ActiveTaskData& task, const std::optional<TaskData>& kind);
  void SetDescriptionSuffix(const std::string& sprite, const std::optional<std::string>& text);
  const std::optional<ActiveTaskData>& Task() const { return _task; }

 private:
  TaskLook Look() const;
  std::optional<ActiveTaskData> _task;
};

}  // namespace game
