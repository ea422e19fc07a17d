#pragma once
// The client side of the backend's tasks: asks for new tasks and resolves them, applies every task
// list that arrives to the player's data (announcing the tasks that succeeded or failed, dropping the
// ones already rewarded), and offers the look-ups the task screens, the task room and the radial
// menu share. It holds no task state of its own: the list is the player's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Player/TaskClientData.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/TitleData/TasksTitleData.h"
#include "Scripts/Core/MonoSingleton.h"
#include "backend/BackendError.h"

namespace ui {
class Image;
}

namespace game {

class TaskManager : public MonoSingleton<TaskManager> {
 public:
  using Sprite = std::optional<std::string>;  // a sprite by name; none when there is none

  // Designer-set pictures.
  Sprite _catchSprite = "TaskCatch";
  Sprite _defeatSprite = "TaskDefeat";
  Sprite _defendSprite = "TaskDefend";
  Sprite _offloadSprite = "TaskOffload";
  Sprite _outfitSprite = "RewardOutfit";
  Sprite _alienSprite = "RewardAlien";
  Sprite _pointSprite = "RewardPoints";
  Sprite _weaponSprite = "RewardWeapon";
  Sprite _itemSprite = "RewardItem";
  Sprite _surpriseSprite = "RewardSurprise";

  static constexpr const char* TYPE_CATCH = "Catch";
  static constexpr const char* TYPE_DEFEAT = "Defeat";
  static constexpr const char* TYPE_DEFEND = "Defend";
  static constexpr const char* TYPE_OFFLOAD = "Offload";

  // Raised by every parse with the tasks in that state, not only with those that changed.
  engine::Event<const std::vector<ActiveTaskData>&> OnTaskSuccess;
  engine::Event<const std::vector<ActiveTaskData>&> OnTaskFail;

  using Callback = std::function<void()>;
  using ErrorCallback = std::function<void(const backend::BackendError&)>;

  // Stores the list as the player's task data (raising its event) after announcing its succeeded
  // and failed tasks and dropping its rewarded ones. The aliens of the last rewarded task that lists
  // any become the player's caught aliens, changed in place and announced once; a task that lists
  // none leaves them alone. No list, no change.
  void ParseTasks(std::optional<TaskPlayerData> activeTasksData);
  // The task list that comes with it is what the screens show; the new task needs nothing more.
  void ShowNewTask(const ActiveTaskData&) {}

  // "CreateTask", sent at once; `onSuccess` runs after the answer's task list was parsed.
  void CreateTask(TaskType customTaskType, Callback onSuccess, ErrorCallback onError);
  // "ResolveTask" through the backend manager's queue: a claim, or a give-up when the task is
  // `CanceledByClient`.
  void ResolveTask(const TaskClientData& task, Callback onSuccess, ErrorCallback onError);

  // The common task kind of the task; the last of several entries of one kind; none when none.
  std::optional<TaskData> GetTaskDataFromTitleData(const ActiveTaskData& task) const;
  // Whether any of the player's tasks has succeeded or failed (the radial menu's task dot).
  bool IsTaskUpdated() const;
  // One picture per possible reward of the kind, in order, each a copy of the slot template
  // `rewardItemSlot` (a template with a `TaskRewardPicture`, such as the task screens' slot) made
  // under `spawnTransform`.
  void GetRewards(const TaskData& taskData, const engine::Ref<engine::GameObject>& spawnTransform,
                  const std::string& rewardItemSlot) const;
  Sprite DetermineTaskTypeSprite(const TaskData& taskData, const std::string& rewards) const;
  Sprite DetermineTaskTypeIcon(const TaskData& taskData) const;
  // Chosen by the icon the caller has already put on `taskTypeIcon`; none for any other picture.
  std::optional<std::string> DetermineTaskDescription(const ActiveTaskData& task, const ui::Image& taskTypeIcon) const;
  static std::string GetRichTextForTaskDescription(const ActiveTaskData& task, const std::string& type);
  static void TaskGenericError(const backend::BackendError& error);

 protected:
  void Init() override;

 private:
  engine::Connections _dataNews;  // the answers' task lists and new tasks, for the manager's life
};

}  // namespace game
