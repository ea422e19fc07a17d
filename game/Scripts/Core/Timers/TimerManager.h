#pragma once
// Creates, finds, restarts and removes the countdowns by type and identifier, and forwards the end
// of hub timers to the map's news.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/ConnectionsTo.h"
#include "Scripts/Core/Data/Hubs/MapHubUpdateResult.h"
#include "Scripts/Core/Data/Inventory/ItemInstanceProperty.h"
#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Core/Timers/Timer.h"

namespace game {

class TimerManager : public MonoSingleton<TimerManager> {
 public:
  std::vector<engine::Ref<Timer>> HubTimers;
  std::vector<engine::Ref<Timer>> ChargeableTimers;
  std::vector<engine::Ref<Timer>> TaskTimers;  // tasks get no timers

  engine::Ref<Timer> CreateTimer(const std::string& timerID, engine::UtcTime timeEnd, TimerType timerType);
  void CreateChargeableTimers(const std::vector<std::shared_ptr<ChargeableInstanceProperty>>& chargeables);
  void UpdateHubTimers(const std::vector<MapHubUpdateResult>& updatedHubs);
  engine::Ref<Timer> GetTimerById(TimerType timerType, const std::string& id) const;
  bool RemoveTimerById(TimerType timerType, const std::string& id);
  void CreateTaskTimer() {}

 protected:
  void Init() override {}
  void OnDisable() override;

 private:
  template <class Self>
  static auto* ListOf(Self& self, TimerType timerType);
  void Forget(Timer& timer);
  void OnTimerEnd(TimerType timerType, const std::string& instanceId);

  // Each timer's end, heard until the timer is forgotten or this manager disabled.
  ConnectionsTo<Timer> _timerEnds;
};

}  // namespace game
