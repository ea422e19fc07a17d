// "ResolveTask": the player claims a finished task's reward or gives a task up. A claim needs a
// task of the player's in Success: it pays XP from the task's range, its items and its aliens.
// The claimed task comes back once as Rewarded, and the client then replaces its whole caught-alien
// list with the task's "RewardAliens": so that list is always the player's complete bag after the
// grant, never only the new aliens (which would wipe the bag). A cancelled task is dropped.
#include "RequestReader.h"
#include "rules/common/Aliens.h"
#include "rules/common/Inventory.h"
#include "rules/common/Levelling.h"
#include "rules/common/Params.h"
#include "rules/common/Payload.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/common/Tasks.h"
#include "rules/player/PlayerFunctions.h"
#include "rules/player/Random.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

// Grants the task's items and aliens; answers the items obtained.
std::vector<protocol::ItemInfo> PayRewards(CloudFunctionContext& context, const json& rewards) {
  std::vector<protocol::ItemInfo> obtained;
  if (const auto items = rewards.find("RewardItems"); items != rewards.end() && items->is_array())
    for (const auto& item : *items) {
      const json id = item.value("Id", json::object());
      const auto friendlyId = TextOf(id, "Value");
      if (!friendlyId) continue;
      if (auto granted = GrantItem(context, *friendlyId, static_cast<int>(IntOf(item, "Amount").value_or(1))))
        obtained.push_back(std::move(*granted));
    }
  auto& player = context.Player();
  json bag = ReadKey(player, keys::kCaughtAliens);
  if (const auto aliens = rewards.find("RewardAliens"); aliens != rewards.end() && aliens->is_array())
    for (const auto& alien : *aliens)
      if (const auto friendlyId = TextOf(alien, "FriendlyId"))
        bag.push_back(
            AlienInstanceJson(NewAlienInstanceId(player), *friendlyId, alien.value("ScalingValues", json::object())));
  WriteKey(player, keys::kCaughtAliens, bag);
  return obtained;
}

json ResolveTask(CloudFunctionContext& context) {
  const json& parameter = RequireObject(context.Parameter(), "the parameter");
  const int taskId = IntMember(parameter, "TaskId", "the parameter", 0, 0x7fffffff);
  const bool cancel = BoolMember(parameter, "CanceledByClient", "the parameter");

  auto& player = context.Player();
  json tasks = ReadKey(player, keys::kTaskData);
  json& active = tasks["ActiveTasks"];
  if (!active.is_array()) active = json::array();
  const auto found =
      std::find_if(active.begin(), active.end(), [&](const json& task) { return IntOf(task, "Id") == taskId; });
  if (found == active.end()) throw NotFound("the player has no task " + std::to_string(taskId));
  json task = *found;
  if (!cancel && IntOf(task, "TaskStatus") != static_cast<int>(TaskStatus::Success))
    throw NotNow("task " + std::to_string(taskId) + " is not finished: there is no reward to claim yet");
  active.erase(found);
  WriteKey(player, keys::kTaskData, tasks);

  LevellingPart levelling(context);
  levelling.TasksChanged();
  if (!cancel) {
    const json rewards = task.value("TaskRewards", json::object());
    const int xpMin = static_cast<int>(IntOf(rewards, "XPMin").value_or(0));
    levelling.AddReward(PayRewards(context, rewards));
    levelling.AddExperience(UniformInt(xpMin, static_cast<int>(IntOf(rewards, "XPMax").value_or(xpMin))));
  }
  json answer = json::object();
  levelling.WriteTo(answer);
  if (!cancel) {
    task["TaskStatus"] = static_cast<int>(TaskStatus::Rewarded);
    task["TaskRewards"]["RewardAliens"] = ReadKey(player, keys::kCaughtAliens);
    answer["ActiveTasks"]["ActiveTasks"].push_back(AnswerJson(ReadStored<protocol::ActiveTaskData>(task, keys::kTaskData)));
  }
  answer["SaveTime"] = context.NextSaveTime();
  return answer;
}

}  // namespace

void RegisterResolveTask(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::ResolveTask.name, Rule(ResolveTask));
}

}  // namespace server::rules
