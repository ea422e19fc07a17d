#pragma once
// What a run did to its player, as the game's own data events tell it: the first news of each kind
// is the player as the run found it, the last is the player as the run leaves it.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Connection.h"

namespace app {

struct SessionCounts {
  std::optional<int> levelBefore, levelAfter;
  int xpGained = 0;
  int fightsWon = 0;
  int fightsLost = 0;
  int aliensCaught = 0;   // caught aliens the run's news added to the bag
  int aliensOffloaded = 0;  // caught aliens the run took into hubs' jails
  int tasksClaimed = 0;   // complete tasks whose reward the run took
  int hubsVisited = 0;    // hubs the run's news added to the visited list
  int tasksTaken = 0;     // tasks that appeared during the run
  std::optional<int> tasksActive;  // at the end
  std::map<std::string, int> fightsPerWeaponKind;  // fights in which a weapon of the kind was used
  int potionsUsed = 0;
  int shieldRaises = 0;
  int websThrown = 0;
  int steps = 0;
  int metres = 0;
  std::optional<int> stepsInAll, metresInAll;  // the player's totals at the end
};

class SessionTally {
 public:
  // Listens to the current engine's data events until destroyed.
  SessionTally();
  SessionTally(const SessionTally&) = delete;
  SessionTally& operator=(const SessionTally&) = delete;

  const SessionCounts& Counts() const { return _counts; }

 private:
  // New entries of a list that is sent whole each time: the first list is the start.
  struct Growth {
    bool started = false;
    std::set<std::string> seen;
    int added = 0;
    void Take(const std::vector<std::string>& ids);
  };

  SessionCounts _counts;
  std::optional<int> _xpAtStart, _stepsAtStart, _metresAtStart;
  Growth _caught, _visited, _tasks;
  std::set<int> _complete;  // the tasks complete at the last news: one that leaves the list was claimed
  engine::Connections _connections;
};

}  // namespace app
