#pragma once
// The claim part of a task row whose task is complete: the kind's reward pictures and the claim
// button, which hands the task on.
#include <string>

#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "engine/All.h"
#include "ui/Button.h"

namespace game {

class TaskRewardClaimUIElement : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Button> _claimButton;
  engine::Ref<engine::GameObject> _spawnTransform;
  std::string _rewardItemSlot;  // UITaskRewardSlot template

  engine::Event<const ActiveTaskData&> OnTaskRewardClicked;

  void Init(const ActiveTaskData& task);
  void Resolve();

 protected:
  void OnEnable() override;

 private:
  ActiveTaskData _taskData;
};

}  // namespace game
