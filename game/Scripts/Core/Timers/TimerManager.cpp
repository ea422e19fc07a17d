#include "Scripts/Core/Timers/TimerManager.h"

#include <algorithm>
#include <set>

#include "Scripts/Core/Events/MapEvents.h"

namespace game {

template <class Self>
auto* TimerManager::ListOf(Self& self, TimerType timerType) {
  using List = decltype(&self.HubTimers);
  switch (timerType) {
    case TimerType::Hub: return &self.HubTimers;
    case TimerType::Charge: return &self.ChargeableTimers;
    case TimerType::Task: return &self.TaskTimers;
    default: return List{nullptr};
  }
}

engine::Ref<Timer> TimerManager::CreateTimer(const std::string& timerID, engine::UtcTime timeEnd, TimerType timerType) {
  auto timer = gameObject().AddComponent<Timer>();
  timer->Init(timerID, timeEnd, timerType);
  _timerEnds.Keep(timer, timer->OnTimerEnd.Subscribe(this, &TimerManager::OnTimerEnd));
  if (timerType == TimerType::Hub) HubTimers.push_back(timer);
  else if (timerType == TimerType::Charge) ChargeableTimers.push_back(timer);
  return timer;
}

// Removal is deferred to the end of the frame, so an end handler may remove the very timer that is
// raising its end.
void TimerManager::Forget(Timer& timer) {
  _timerEnds.Drop(timer);
  engine::Destroy(timer);
}

void TimerManager::CreateChargeableTimers(const std::vector<std::shared_ptr<ChargeableInstanceProperty>>& chargeables) {
  for (auto& timer : ChargeableTimers)
    if (timer) Forget(*timer);
  ChargeableTimers.clear();
  const auto now = engine::Time::UtcNow();
  for (const auto& entry : chargeables)
    if (entry && entry->TimeEnd > now) CreateTimer(std::to_string(entry->InstanceID), entry->TimeEnd, TimerType::Charge);
}

void TimerManager::UpdateHubTimers(const std::vector<MapHubUpdateResult>& updatedHubs) {
  std::set<std::string> current;
  for (const auto& entry : updatedHubs) {
    current.insert(entry.HubId);
    if (!entry.NextStateChange) {
      engine::Log::Error("[TimerManager] Hub " + entry.HubId + " came without its next state change; timer left as it was");
      continue;
    }
    if (auto timer = GetTimerById(TimerType::Hub, entry.HubId)) timer->UpdateTime(*entry.NextStateChange);
    else CreateTimer(entry.HubId, *entry.NextStateChange, TimerType::Hub);
  }
  for (auto it = HubTimers.rbegin(); it != HubTimers.rend();) {
    const bool gone = !*it;
    if (gone || !current.count((*it)->InstanceId())) {
      if (!gone) Forget(**it);
      it = std::reverse_iterator(HubTimers.erase(std::next(it).base()));
    } else {
      ++it;
    }
  }
}

engine::Ref<Timer> TimerManager::GetTimerById(TimerType timerType, const std::string& id) const {
  const auto* list = ListOf(*this, timerType);
  if (!list) return {};
  for (const auto& timer : *list)
    if (timer && !timer->IsDestroyRequested() && timer->InstanceId() == id) return timer;
  return {};
}

bool TimerManager::RemoveTimerById(TimerType timerType, const std::string& id) {
  auto* list = ListOf(*this, timerType);
  if (!list) return false;
  const auto it = std::find_if(list->begin(), list->end(), [&](const engine::Ref<Timer>& t) {
    return t && !t->IsDestroyRequested() && t->InstanceId() == id;
  });
  if (it == list->end()) return false;
  Forget(**it);
  list->erase(it);
  return true;
}

void TimerManager::OnTimerEnd(TimerType timerType, const std::string& instanceId) {
  if (timerType == TimerType::Hub) MapEvents::OnHubTimerEndedInvoke(instanceId);
}

void TimerManager::OnDisable() { _timerEnds.DropAll(); }

}  // namespace game
