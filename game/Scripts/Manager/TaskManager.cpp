#include "Scripts/Manager/TaskManager.h"

#include <utility>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Player/TaskRewardAliens.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Utils/TemplateInstance.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Manager/TaskRewardPicture.h"
#include "engine/Log.h"
#include "ui/Image.h"

namespace game {

namespace {

ServerData* Mirror() {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  return storage ? storage->ServerData.Get() : nullptr;
}

PlayerData* Player() {
  ServerData* mirror = Mirror();
  if (!mirror) engine::Log::Error("[Task handling] There is no player data to store the tasks in!");
  return mirror ? &mirror->Player : nullptr;
}

bool IsFinal(const ActiveTaskData& task) {
  return task.TaskStatus == TaskStatus::Success || task.TaskStatus == TaskStatus::Fail;
}

}  // namespace

// The data layer hands every task list and new task of the backend's answers on through its events.
void TaskManager::Init() {
  _dataNews += DataEvents::OnTaskListReceived().Subscribe([this](const TaskPlayerData& tasks) { ParseTasks(tasks); }, this);
  _dataNews += DataEvents::OnNewTaskReceived().Subscribe(this, &TaskManager::ShowNewTask);
}

void TaskManager::ParseTasks(std::optional<TaskPlayerData> activeTasksData) {
  if (!activeTasksData) return;
  PlayerData* player = Player();
  if (!player) return;

  std::vector<ActiveTaskData> succeeded;
  std::vector<ActiveTaskData> failed;
  bool caughtAliensReplaced = false;
  auto& tasks = activeTasksData->ActiveTasks;
  if (tasks) {
    for (const auto& task : *tasks) {
      switch (task.TaskStatus) {
        case TaskStatus::Success: succeeded.push_back(task); break;
        case TaskStatus::Fail: failed.push_back(task); break;
        case TaskStatus::Rewarded: caughtAliensReplaced |= ApplyRewardedTaskAliens(task, *player); break;
        case TaskStatus::InProgress: break;
      }
    }
  }
  // Screens that show the bag must hear of its new content, once however many tasks brought aliens.
  if (caughtAliensReplaced) DataEvents::OnCaughtAliensListChangedInvoke(*player->CaughtAliens());
  if (!succeeded.empty()) OnTaskSuccess.Invoke(succeeded);
  if (!failed.empty()) OnTaskFail.Invoke(failed);
  if (tasks) std::erase_if(*tasks, [](const ActiveTaskData& task) { return task.TaskStatus == TaskStatus::Rewarded; });
  player->SetTaskData(std::move(*activeTasksData));
}

void TaskManager::CreateTask(TaskType customTaskType, Callback onSuccess, ErrorCallback onError) {
  PlayFabManager* backend = PlayFabManager::Instance();
  if (!backend) return;
  backend->ActivateTask(customTaskType, std::move(onSuccess), std::move(onError));
}

void TaskManager::ResolveTask(const TaskClientData& task, Callback onSuccess, ErrorCallback onError) {
  PlayFabManager* backend = PlayFabManager::Instance();
  if (!backend) return;
  backend->ResolveTask(task, std::move(onSuccess), std::move(onError));
}

std::optional<TaskData> TaskManager::GetTaskDataFromTitleData(const ActiveTaskData& task) const {
  ServerData* mirror = Mirror();
  if (!mirror || !mirror->Title.TasksTitleData || !mirror->Title.TasksTitleData->CommonTasks) return std::nullopt;
  std::optional<TaskData> found;
  for (const auto& entry : *mirror->Title.TasksTitleData->CommonTasks)
    if (entry.Type == task.Type) found = entry;
  return found;
}

bool TaskManager::IsTaskUpdated() const {
  ServerData* mirror = Mirror();
  if (!mirror) return false;
  const auto& data = mirror->Player.TaskData();
  if (!data || !data->ActiveTasks) return false;
  for (const auto& task : *data->ActiveTasks)
    if (IsFinal(task)) return true;
  return false;
}

void TaskManager::GetRewards(const TaskData& taskData, const engine::Ref<engine::GameObject>& spawnTransform,
                             const std::string& rewardItemSlot) const {
  if (!taskData.Rewards || !taskData.Rewards->RewardOptions) return;
  for (const auto& option : *taskData.Rewards->RewardOptions) {
    auto slot = InstantiateAs<TaskRewardPicture>(rewardItemSlot, spawnTransform, "[Task handling] ");
    if (!slot) return;
    slot->Init(DetermineTaskTypeSprite(taskData, option.Reward));
  }
}

TaskManager::Sprite TaskManager::DetermineTaskTypeSprite(const TaskData& taskData, const std::string& rewards) const {
  switch (taskData.RewardType) {
    case TaskRewardType::Variable: {
      const auto option = EnumFromName<RewardOptions>(rewards);
      if (!option) return std::nullopt;
      switch (*option) {
        case RewardOptions::AlienT1:
        case RewardOptions::AlienT2: return _alienSprite;
        case RewardOptions::Weapon: return _weaponSprite;
        case RewardOptions::DropItem: return _itemSprite;
        case RewardOptions::None: return std::nullopt;
      }
      return std::nullopt;
    }
    case TaskRewardType::Surprising: return _surpriseSprite;
    case TaskRewardType::Fixed: {
      const IconStorage* icons = IconStorage::Instance();
      return icons ? icons->GetIcon(rewards, CatalogItemType::None, SpriteSize::Default) : std::nullopt;
    }
  }
  return std::nullopt;
}

TaskManager::Sprite TaskManager::DetermineTaskTypeIcon(const TaskData& taskData) const {
  switch (taskData.Type) {
    case TaskType::CatchLow:
    case TaskType::CatchHigh:
    case TaskType::CatchT1:
    case TaskType::CatchT2: return _catchSprite;
    case TaskType::Defeat:
    case TaskType::DefeatT1:
    case TaskType::DefeatT2: return _defeatSprite;
    case TaskType::TutorialInvasion: return _defendSprite;
    case TaskType::TutorialOffload: return _offloadSprite;
    case TaskType::None: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> TaskManager::DetermineTaskDescription(const ActiveTaskData& task,
                                                                 const ui::Image& taskTypeIcon) const {
  const std::pair<const Sprite*, const char*> words[] = {
      {&_catchSprite, TYPE_CATCH}, {&_defeatSprite, TYPE_DEFEAT}, {&_defendSprite, TYPE_DEFEND},
      {&_offloadSprite, TYPE_OFFLOAD}};
  for (const auto& [sprite, word] : words)
    if (*sprite && *sprite == taskTypeIcon.sprite()) return GetRichTextForTaskDescription(task, word);
  return std::nullopt;
}

std::string TaskManager::GetRichTextForTaskDescription(const ActiveTaskData& task, const std::string& type) {
  return "<color=#00FFF0>" + type + " <color=yellow>" + std::to_string(task.UnitsNeeded) + "</color></color>";
}

void TaskManager::TaskGenericError(const backend::BackendError& error) {
  engine::Log::Error("[Task handling] Error when handling tasks -> " + error.ErrorMessage);
}

}  // namespace game
