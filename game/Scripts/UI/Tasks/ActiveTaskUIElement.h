/*
 * The row asks no backend itself: Init fills it, and both clicks leave as events carrying task
 * data, so the listener decides what follows. Init should come before clicks are expected, since
 * the detail event sends the task stored there.
 */
#pragma once
// One row of the task list: icon, description, suffix, progress, and either the kind's reward
// pictures with a detail button (in progress) or the claim part (complete).
#include <optional>
#include <string>

#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/TitleData/TasksTitleData.h"
#include "Scripts/UI/Tasks/TaskLook.h"
#include "Scripts/UI/Tasks/TaskRewardClaimUIElement.h"
#include "engine/All.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class ActiveTaskUIElement : public engine::Component {
 public:
  static constexpr const char* TYPE_TIER_ONE = TaskLook::TYPE_TIER_ONE;
  static constexpr const char* TYPE_TIER_TWO = TaskLook::TYPE_TIER_TWO;
  // Size given to the bar's background once the task is complete, along with the _completedFillBar
  // sprite.
  static constexpr float COMPLETED_BAR_WIDTH = 624.0f;
  static constexpr float COMPLETED_BAR_HEIGHT = 50.0f;

  // Designer-set.
  engine::Ref<engine::GameObject> _spawnTransform;
  engine::Ref<ui::Text> _taskDescription;
  engine::Ref<ui::Text> _unitsCompletedText;
  engine::Ref<ui::Button> _detailButton;
  engine::Ref<TaskRewardClaimUIElement> _rewardClaim;
  engine::Ref<ui::Image> _taskTypeSuffix;
  engine::Ref<ui::Text> _taskDescriptionSuffix;
  std::string _rewardItemSlot;  // UITaskRewardSlot template
  // Active only while the task is complete, like the claim part.
  engine::Ref<ui::Image> _completeMarkImage;
  engine::Ref<ui::Image> _taskTypeIcon;
  engine::Ref<ui::Image> _progressBarBG;
  engine::Ref<ui::Image> _progressBar;
  std::string _completedFillBar = "TaskBarCompleted";
  std::string _alienSprite = "SuffixAlien";
  std::string _hubSprite = "SuffixHub";

  // Passed on from the claim part's event of the same name, with the task that part was given.
  engine::Event<const ActiveTaskData&> OnTaskRewardClicked;
  engine::Event<const ActiveTaskData&> OnTaskDetailClicked;

  // Without a kind the row still shows its progress and suffix, but an unfinished one gets no
  // reward pictures.
  void Init(const ActiveTaskData& task, const std::optional<TaskData>& kind);
  void SetDescriptionSuffix(const std::string& sprite, const std::optional<std::string>& text);
  void ShowDetail();
  void ClaimTask(const ActiveTaskData& task);

  // Refers to the row's own copy, so it changes with the next Init and must not outlive the row.
  const ActiveTaskData& Task() const { return _activeTaskData; }
  bool Completed() const { return _completed; }

 protected:
  void OnEnable() override;

 private:
  TaskLook Look() const;
  ActiveTaskData _activeTaskData;
  bool _completed = false;
};

}  // namespace game
