#pragma once
// The layouts of the task screens, with their objects named for scenarios:
//   TaskDetail: Icon, Description, Suffix, SuffixText, Rewards, CloseButton
//   TaskRewardSlot: one picture
#include "engine/All.h"

namespace game::TaskTemplates {

inline constexpr const char* TASK_DETAIL = "TaskDetail";
inline constexpr const char* TASK_REWARD_SLOT = "TaskRewardSlot";

engine::Template TaskDetail();
engine::Template TaskRewardSlot();
// Every task template, unless a template of its name exists.
void RegisterMissing();

}  // namespace game::TaskTemplates
