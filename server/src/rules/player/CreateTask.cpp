// "CreateTask": a new task, appended last (the task room shows the last one as the new task). The
// limit of fewer than 5 tasks holds here too, not only in the room; the hub tutorial's two kinds
// (8, 9) only while that tutorial is unplayed, and each once: a tutorial played again from its start
// (its run was killed) is answered with the tasks as they are, nothing new, so that nothing pays twice.
#include <algorithm>

#include "rules/common/Params.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/common/Tutorials.h"
#include "rules/player/PlayerFunctions.h"
#include "rules/player/TaskTemplates.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

constexpr std::size_t kMaxTasks = 5;
constexpr const char* kTutorialTasksMade = "TutorialTasksMade";  // [TaskType]

json CreateTask(CloudFunctionContext& context) {
  const int type = ReadInt(context.Parameter(), "the parameter (a TaskType)", 0, 9);
  auto& player = context.Player();
  json tasks = ReadKey(player, keys::kTaskData);
  if (!tasks.contains("ActiveTasks") || !tasks["ActiveTasks"].is_array()) tasks["ActiveTasks"] = json::array();
  json& active = tasks["ActiveTasks"];
  const bool tutorialTask = type == 8 || type == 9;
  if (tutorialTask && TutorialPlayed(player, Tutorial::Hub))
    throw NotNow("the hub tutorial's tasks are made only while that tutorial is unplayed");
  json made = ReadState(player, kTutorialTasksMade, json::array());
  if (tutorialTask && std::find(made.begin(), made.end(), json(type)) != made.end())
    return {{"ActiveTasks", tasks}, {"SaveTime", context.NextSaveTime()}};
  if (active.size() >= kMaxTasks) throw NotNow("a player holds at most " + std::to_string(kMaxTasks) + " tasks");
  const auto taskTemplate = TaskTemplate(context.Title(), type);
  if (!taskTemplate) throw NotFound("the title data has no task of type " + std::to_string(type));

  const int id = std::max(1, ReadState(player, keys::kNextTaskId, 1).get<int>());
  player.SetState(keys::kNextTaskId, id + 1);
  json task = NewTask(context, *taskTemplate, id);
  active.push_back(task);
  WriteKey(player, keys::kTaskData, tasks);
  if (tutorialTask) {
    made.push_back(type);
    player.SetState(kTutorialTasksMade, made);
  }
  return {{"NewTask", task}, {"ActiveTasks", tasks}, {"SaveTime", context.NextSaveTime()}};
}

}  // namespace

void RegisterCreateTask(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::CreateTask.name, Rule(CreateTask));
}

}  // namespace server::rules
