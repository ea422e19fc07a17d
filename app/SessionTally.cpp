/*
 * Measures what changes in the player's data while a run goes on. The constructor subscribes
 * handlers that all write into _counts: totals are compared with the first value received, lists
 * sent whole are compared with the entries seen so far, and fight and offload events are added up
 * as they come. The handlers capture this, so the object must stay in place for as long as
 * _connections holds them.
 */
#include "SessionTally.h"

#include "KeenFight.h"
#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Player/FitnessData.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Events/GameplayEvents.h"

namespace app {

void SessionTally::Growth::Take(const std::vector<std::string>& ids) {
  // The first list only fills seen, because started is still false. Later an id counts once, even
  // if it leaves and returns: {1,2}, {2,3}, {1,3} give added = 1.
  for (const auto& id : ids)
    if (seen.insert(id).second && started) ++added;
  started = true;
}

SessionTally::SessionTally() {
  using game::DataEvents;
  _connections += DataEvents::OnPlayerStatsChanged().Subscribe([this](const game::PlayerStats& stats) {
    // The first news is the base: TotalXP 500, then 620, gives xpGained 0, then 120.
    if (!_xpAtStart) {
      _xpAtStart = stats.TotalXP;
      _counts.levelBefore = stats.Level;
    }
    _counts.levelAfter = stats.Level;
    _counts.xpGained = stats.TotalXP - *_xpAtStart;
  });
  _connections += DataEvents::OnFitnessDataChanged().Subscribe([this](const game::FitnessData& fitness) {
    if (!_stepsAtStart) {
      _stepsAtStart = fitness.StepsTotal;
      _metresAtStart = fitness.DistanceTotal;
    }
    _counts.steps = fitness.StepsTotal - *_stepsAtStart;
    _counts.metres = fitness.DistanceTotal - *_metresAtStart;
    _counts.stepsInAll = fitness.StepsTotal;
    _counts.metresInAll = fitness.DistanceTotal;
  });
  _connections += DataEvents::OnCaughtAliensListChanged().Subscribe([this](const std::vector<game::AlienInstance>& aliens) {
    std::vector<std::string> ids;
    for (const auto& alien : aliens) ids.push_back(std::to_string(alien.InstanceId));
    _caught.Take(ids);
    _counts.aliensCaught = _caught.added;
  });
  _connections += DataEvents::OnVisitedHubListChanged().Subscribe([this](const std::vector<std::string>& hubs) {
    _visited.Take(hubs);
    _counts.hubsVisited = _visited.added;
  });
  _connections += DataEvents::OnPlayerTaskDataChanged().Subscribe([this](const game::TaskPlayerData& tasks) {
    std::vector<std::string> ids;
    std::set<int> listed, complete;
    // A missing task list is read as an empty one.
    for (const auto& task : tasks.ActiveTasks.value_or(std::vector<game::ActiveTaskData>{})) {
      ids.push_back(std::to_string(task.Id));
      listed.insert(task.Id);
      if (task.TaskStatus == game::TaskStatus::Success) complete.insert(task.Id);
    }
    // The list drops a task once its reward was taken; only a complete one has a reward.
    for (const int id : _complete) _counts.tasksClaimed += listed.contains(id) ? 0 : 1;
    // Replaced only after the loop above, which needs the previous news: {4, 7} complete, then a
    // list holding only 7, adds one claim.
    _complete = std::move(complete);
    _tasks.Take(ids);
    _counts.tasksTaken = _tasks.added;
    _counts.tasksActive = static_cast<int>(ids.size());
  });
  _connections += game::GameplayEvents::OnFightOver().Subscribe(
      [this](bool won) { ++(won ? _counts.fightsWon : _counts.fightsLost); });
  _connections += game::GameplayEvents::OnAliensOffloaded().Subscribe([this](int count) { _counts.aliensOffloaded += count; });
  _connections += OnKeenFightOver().Subscribe([this](const KeenFightReport& fight) {
    // Adds one per kind and fight, whatever the number of uses.
    for (const auto& [kind, uses] : fight.kindsUsed) ++_counts.fightsPerWeaponKind[kind];
    _counts.potionsUsed += fight.potionsDrunk;
    _counts.shieldRaises += fight.shieldRaises;
    _counts.websThrown += fight.websThrown;
  });
}

}  // namespace app
