#pragma once
// Task progress. The player's tasks are the read-only "TaskData" ({"ActiveTasks": [...]}, the
// client's ActiveTaskData shape); a game event adds units to every running task of a matching
// kind, and a task whose units reach the goal becomes Success (its reward waits for "ResolveTask").
//
// Kinds (TaskType) and the events they count:
//   CatchLow 1: catches of tier 1-2   CatchHigh 2: catches of tier 2-3
//   CatchT1 3 / CatchT2 4: catches of that tier
//   Defeat 5: kills of any tier       DefeatT1 6 / DefeatT2 7: kills of that tier
//   TutorialInvasion 8: aliens caught or killed in an invasion
//   TutorialOffload 9: aliens offloaded into a hub's jail
#include "protocol/Enumerations.h"
#include "server/PlayerStore.h"

namespace server::rules {

using TaskStatus = protocol::TaskStatus;

enum class TaskEvent { AlienCaught, AlienKilled, AliensOffloaded };

struct TaskProgress {
  TaskEvent event;
  int tier = 0;             // of the alien, 1-3 (not used for offloads)
  int units = 1;            // aliens caught, killed or offloaded
  bool inInvasion = false;  // the fight was part of a hub's invasion
};

// True when a task changed: then the answer must carry "ActiveTasks" (LevellingPart::TasksChanged).
bool ProgressTasks(PlayerStore& player, const TaskProgress& progress);

// Whether a task of that kind (TaskType) counts the event.
bool TaskCounts(int taskType, const TaskProgress& progress);

}  // namespace server::rules
