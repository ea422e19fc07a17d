#pragma once
// The layouts of the task screens, with their objects named for scenarios:
//   TaskDetail: Icon, Description, Suffix, SuffixText, Rewards, CloseButton
//   TaskRewardSlot: one picture
//   TasksScreen: NoTask, NoTaskText, Rows (the rows' parent), CloseButton
//   ActiveTask (a row): Icon, Description, Suffix, SuffixText, Progress (with Bar), UnitsCompleted,
//     CompleteMark, Rewards, DetailButton, Claim (with Rewards and ClaimButton)
//   TaskButtonOptions: GiveUpPanel (GiveUpButton), ConfirmGiveUpPanel (ConfirmButton, CancelButton)
//   TaskStatusPopup: Status, Icon, UnitsCompleted, TaskListButton
#include "engine/All.h"

namespace game::TaskTemplates {

inline constexpr const char* TASK_DETAIL = "TaskDetail";
inline constexpr const char* TASK_REWARD_SLOT = "TaskRewardSlot";
inline constexpr const char* TASKS_SCREEN = "TasksScreen";
inline constexpr const char* ACTIVE_TASK = "ActiveTask";
inline constexpr const char* TASK_BUTTON_OPTIONS = "TaskButtonOptions";
inline constexpr const char* TASK_STATUS_POPUP = "TaskStatusPopup";

engine::Template TaskDetail();
engine::Template TaskRewardSlot();
engine::Template TasksScreen();
engine::Template ActiveTask();
engine::Template TaskButtonOptions();
engine::Template TaskStatusPopup();
// Every task template, unless a template of its name exists.
void RegisterMissing();

}  // namespace game::TaskTemplates
