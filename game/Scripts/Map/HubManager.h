#pragma once
// The map's registry of hubs. Hubs register as they appear and leave as they are destroyed, each
// with its push topic; their states follow three kinds of news: the periodic map update, push
// messages and invasion starts (applied 0.2 s after they arrive), and the end of a hub's timer.
//
// Two points of interest with one unique ID would share a topic and a timer: the second is refused.
// Push and invasion-start entries older than the last save time applied to their hub are dropped.
#include <map>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Hubs/MapHubUpdateResult.h"
#include "Scripts/Map/Hub.h"
#include "engine/All.h"

namespace game {

class HubManager : public engine::Component {
 public:
  static constexpr double PUSH_APPLY_DELAY = 0.2;

  std::vector<engine::Ref<Hub>> AllHubs;
  std::vector<engine::Ref<Hub>> HubsUnderAttack;
  std::vector<engine::Ref<Hub>> HubsUnderInvasion;
  std::vector<engine::Ref<Hub>> DestroyedHubs;

  std::vector<std::string> GetHubListSerialized() const;
  engine::Ref<Hub> FindHub(const std::string& hubId) const;

  void UpdateAllHubStatesByServer(const std::vector<MapHubUpdateResult>& updatedHubs);
  void UpdateSpecificStatePNOrServer(const std::vector<MapHubUpdateResult>& updatedHubs);
  void OnHubTimerEnded(const std::string& hubID);
  void CheckForInvasionReward(const std::string& hubID);
  void TryRemoveTimerFromHub(const std::string& hubTimerId);
  void UpdateHubLists();

 protected:
  void Start() override;

 private:
  void OnHubAppeared(Hub& hub);
  void OnHubDisappeared(Hub& hub);
  void ApplyPushBatch(const std::vector<MapHubUpdateResult>& updatedHubs);
  bool IsOlderThanApplied(const MapHubUpdateResult& entry) const;
  void RememberSaveTime(const MapHubUpdateResult& entry);
  static bool PushManagerReady();

  std::map<std::string, engine::UtcTime> _lastSaveTimes;  // by hub ID
  int _nextBatch = 0;
  engine::Connections _mapNews;  // hubs appearing, going, their timers and updates, from the start on
};

}  // namespace game
