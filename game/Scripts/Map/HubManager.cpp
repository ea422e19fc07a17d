/*
 * Keeps the list of live hubs and applies state news to them. Map events bring hubs in and out,
 * while the periodic update, delayed push batches and ended timers all change state through
 * Hub::SetHubState. Hub and timer are tied by the hub's ID, under which push news creates the
 * timer. AllHubs is the source; the three lists by state are rebuilt from it, so a change of state
 * must be followed by UpdateHubLists.
 */
#include "Scripts/Map/HubManager.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Screens/Screens.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Core/Tutorials/FirstTutorials.h"
#include "Scripts/Manager/FirebaseManager.h"
#include "Scripts/Manager/PlayFabManager.h"

namespace game {

namespace {

constexpr float kRewardErrorLifetime = 5.0f;

bool InactiveInScene(const Hub& hub) { return !hub.gameObject().activeInHierarchy(); }

}  // namespace

void HubManager::Start() {
  _mapNews += MapEvents::OnHubAppeared().Subscribe(this, &HubManager::OnHubAppeared);
  _mapNews += MapEvents::OnHubDisappeared().Subscribe(this, &HubManager::OnHubDisappeared);
  _mapNews += MapEvents::OnHubTimerEnded().Subscribe(this, &HubManager::OnHubTimerEnded);
  _mapNews += MapEvents::OnHubServerUpdated().Subscribe(this, &HubManager::UpdateSpecificStatePNOrServer);
}

bool HubManager::PushManagerReady() { return FirebaseManager::Exist() && FirebaseManager::Instance()->IsInitialized(); }

std::vector<std::string> HubManager::GetHubListSerialized() const {
  std::vector<std::string> ids;
  for (const auto& hub : AllHubs)
    if (hub) ids.push_back(hub->Info.UniqueId);
  return ids;
}

engine::Ref<Hub> HubManager::FindHub(const std::string& hubId) const {
  for (const auto& hub : AllHubs)
    if (hub && hub->Info.UniqueId == hubId) return hub;
  return {};
}

// Refuses both the same object twice and another object with a known ID. Only a hub that gets past
// both checks is listed and subscribed to its topic.
void HubManager::OnHubAppeared(Hub& hub) {
  const std::string& id = hub.Info.UniqueId;
  if (std::any_of(AllHubs.begin(), AllHubs.end(), [&](const auto& h) { return h.Get() == &hub; })) {
    engine::Log::Warning("[HubManager] Trying to add hub " + id + " to hub list, but it is already there!");
    return;
  }
  if (FindHub(id)) {
    engine::Log::Warning("[HubManager] Hub " + id + " (" + hub.gameObject().name() +
                         ") has the ID of a registered hub; it is not registered");
    return;
  }
  AllHubs.push_back(hub.Self<Hub>());
  UpdateHubLists();
  if (PushManagerReady()) FirebaseManager::Instance()->SubscribeToTopic(id);
}

void HubManager::OnHubDisappeared(Hub& hub) {
  const std::string& id = hub.Info.UniqueId;
  // Looks for the object, not the ID: a refused hub shares its ID with a registered one, and its
  // going must not take away that hub's timer and topic.
  const auto it = std::find_if(AllHubs.begin(), AllHubs.end(), [&](const auto& h) { return h.Get() == &hub; });
  if (it == AllHubs.end()) {
    // A hub refused for its ID leaves as quietly as it came.
    if (!FindHub(id)) engine::Log::Warning("[HubManager] Trying to remove hub " + id + " to hub list, but it cannot be found!");
    return;
  }
  if (hub.AssignedTimerId) TryRemoveTimerFromHub(*hub.AssignedTimerId);
  AllHubs.erase(it);
  UpdateHubLists();
  if (PushManagerReady()) FirebaseManager::Instance()->UnsubscribeTopic(id);
}

// A missing timer manager counts as a failed removal; either way the caller goes on after a
// warning.
void HubManager::TryRemoveTimerFromHub(const std::string& hubTimerId) {
  if (!TimerManager::Exist() || !TimerManager::Instance()->RemoveTimerById(TimerType::Hub, hubTimerId))
    engine::Log::Warning("[HubManager] Trying to remove timer from hub " + hubTimerId + ", but it cannot be deleted! Check!");
}

void HubManager::UpdateHubLists() {
  // Dead references go first, as the loop below uses each hub without a check. Normal hubs end up
  // in none of the three lists.
  std::erase_if(AllHubs, [](const engine::Ref<Hub>& hub) { return !hub; });
  HubsUnderAttack.clear();
  HubsUnderInvasion.clear();
  DestroyedHubs.clear();
  for (const auto& hub : AllHubs) {
    if (hub->State == HubState::UnderAttack) HubsUnderAttack.push_back(hub);
    else if (hub->State == HubState::Invasion) HubsUnderInvasion.push_back(hub);
    else if (hub->State == HubState::Destroyed) DestroyedHubs.push_back(hub);
  }
}

// An entry without a save time, or for a hub with none remembered, is never held to be old. An
// equal time passes too: after 100, an entry of 90 is dropped but another of 100 is applied.
bool HubManager::IsOlderThanApplied(const MapHubUpdateResult& entry) const {
  if (!entry.SaveTime) return false;
  const auto last = _lastSaveTimes.find(entry.HubId);
  return last != _lastSaveTimes.end() && *entry.SaveTime < last->second;
}

void HubManager::RememberSaveTime(const MapHubUpdateResult& entry) {
  if (!entry.SaveTime) return;
  auto& last = _lastSaveTimes[entry.HubId];
  // The maximum keeps the remembered time from going back when the periodic update brings an older
  // entry, as that path does not check the age.
  last = std::max(last, *entry.SaveTime);
}

// Treats the list as complete: a registered hub without an entry goes back to Normal. Unlike the
// push path it creates no timers, so a hub whose timer is not found keeps its state.
void HubManager::UpdateAllHubStatesByServer(const std::vector<MapHubUpdateResult>& updatedHubs) {
  auto* timers = TimerManager::Instance();
  // Walks a copy, because SetHubState raises events whose listeners could change AllHubs during
  // the loop.
  for (const auto& hub : std::vector(AllHubs)) {
    if (!hub) continue;
    const auto entry = std::find_if(updatedHubs.begin(), updatedHubs.end(),
                                    [&](const MapHubUpdateResult& e) { return e.HubId == hub->Info.UniqueId; });
    if (entry == updatedHubs.end()) {
      hub->SetHubState(HubState::Normal, {}, std::nullopt);
      continue;
    }
    RememberSaveTime(*entry);
    if (entry->HubState == HubState::Normal && !entry->NextStateChange) {
      hub->SetHubState(HubState::Normal, {}, std::nullopt);
      continue;
    }
    auto timer = timers ? timers->GetTimerById(TimerType::Hub, hub->Info.UniqueId) : engine::Ref<Timer>{};
    if (!timer) {
      engine::Log::Warning("[HubManager] cannot find timer for the hub " + hub->Info.UniqueId + "!");
      continue;
    }
    // An invalid timer is not restarted, yet the hub still takes the new state with it.
    if (!timer->IsInvalid() && entry->NextStateChange) timer->TryStartTimer(*entry->NextStateChange);
    hub->SetHubState(entry->HubState, timer, entry->InvasionAliensRemain);
  }
  UpdateHubLists();
}

// The batch is captured by value since the caller's list may be gone when the delay ends. The
// running number gives each batch a call name of its own.
void HubManager::UpdateSpecificStatePNOrServer(const std::vector<MapHubUpdateResult>& updatedHubs) {
  // Delayed calls run while the map is hidden for a fight, as the news must still be applied.
  Invoke("push batch " + std::to_string(_nextBatch++), PUSH_APPLY_DELAY, [this, updatedHubs] { ApplyPushBatch(updatedHubs); });
}

void HubManager::ApplyPushBatch(const std::vector<MapHubUpdateResult>& updatedHubs) {
  // During the first tutorials the whole batch is dropped, not put off.
  if (FirstTutorialsPending()) return;
  auto* timers = TimerManager::Instance();
  for (const auto& entry : updatedHubs) {
    const auto hub = FindHub(entry.HubId);
    if (!hub) continue;
    if (IsOlderThanApplied(entry)) {
      engine::Log::Info("[HubManager] Dropping a hub state for " + entry.HubId + " older than the one applied");
      continue;
    }
    // Marks a hub hidden with the map, so that Hub::OnEnable shows its state visual when it comes
    // back.
    hub->ScheduledForUpdate = InactiveInScene(*hub);
    auto timer = hub->AssignedTimer();
    if (entry.HubState != HubState::Normal) {
      // A state other than Normal needs an end for its timer. Skipping here, before the save time
      // is remembered, leaves room for a complete entry with the same or an earlier time.
      if (!entry.NextStateChange) {
        engine::Log::Warning("[HubManager] Hub " + entry.HubId + " came without its next state change; it keeps its state");
        continue;
      }
      if (!timer) timer = timers->CreateTimer(entry.HubId, *entry.NextStateChange, TimerType::Hub);
      else timer->TryStartTimer(*entry.NextStateChange);
    } else {
      if (timer) TryRemoveTimerFromHub(timer->InstanceId());
      timer = {};
      // Must come before SetHubState below, which overwrites the old state that shows an invasion
      // has just ended.
      if (hub->State == HubState::Invasion) {
        engine::Log::Info("INVASIONS [HubManager] Checking for invasion reward for hub " + entry.HubId);
        CheckForInvasionReward(entry.HubId);
      }
    }
    RememberSaveTime(entry);
    hub->SetHubState(entry.HubState, timer, entry.InvasionAliensRemain);
  }
  UpdateHubLists();
}

// Moves a hub one step on: an attack or invasion ends in Destroyed, and Destroyed ends in Normal.
// The early returns leave the state as it was, so the lists need no rebuild.
void HubManager::OnHubTimerEnded(const std::string& hubID) {
  engine::Log::Info("[HubManager] Calling OnHubTimerEnded");
  const auto hub = FindHub(hubID);
  if (!hub) {
    engine::Log::Warning("[HubManager, timer ended] Trying to get hub " + hubID + " to hub list, but it cannot be found!");
    return;
  }
  hub->ScheduledForUpdate = InactiveInScene(*hub);
  const auto timer = hub->AssignedTimer();
  switch (hub->State) {
    case HubState::UnderAttack:
    case HubState::Invasion: {
      engine::Log::Info("[HubManager] In OnHubTimerEnded " + hub->gameObject().name() + " is under attack");
      if (!timer) {
        engine::Log::Warning("[HubManager, timer ended] Trying to update timer for hub " + hubID + " but it cannot be found!");
        return;
      }
      const auto& setup = LocalDataStorage::Instance()->ServerData->Title.InvasionsSetup;
      if (!setup) {
        engine::Log::Error("[HubManager] The title data has no InvasionsSetup; hub " + hubID + " keeps its state");
        return;
      }
      // The new period counts from the old end, not from now, so late handling does not lengthen
      // it: an end at 12:00:00 handled at 12:00:03 with 600 s gives 12:10:00.
      timer->TryStartTimer(timer->EndTime() + std::chrono::seconds(setup->GetStateDuration(HubState::Destroyed)));
      hub->SetHubState(HubState::Destroyed, timer, std::nullopt);
      break;
    }
    case HubState::Destroyed:
      if (!timer) {
        engine::Log::Warning("[HubManager, timer ended] Trying to remove timer for hub " + hubID + " but it cannot be found!");
        return;
      }
      // The timer is removed while its ID is at hand; the state change after it clears the hub's
      // own copy.
      TryRemoveTimerFromHub(timer->InstanceId());
      hub->SetHubState(HubState::Normal, {}, std::nullopt);
      break;
    case HubState::Normal:
      return;
  }
  UpdateHubLists();
}

// Asks for the reward only if the player's invaded hubs include this one, and stops at the first
// match, so duplicates cause one request.
void HubManager::CheckForInvasionReward(const std::string& hubID) {
  const auto& invaded = LocalDataStorage::Instance()->ServerData->Player.InvadedHubs();
  if (!invaded) return;
  for (const auto& entry : *invaded) {
    if (entry.HubId != hubID) continue;
    engine::Log::Info("INVASIONS [HubManager] Getting invasion reward for hub " + hubID);
    // The answers capture nothing of this object and look the screens up again, since both may be
    // gone by the time a reply comes.
    PlayFabManager::Instance()->GetInvasionReward(
        hubID,
        [] {
          if (Screens* screens = Screens::Live()) screens->HidePopUp(Screens::PopUpType::Loading);
        },
        [](const backend::BackendError& error) {
          engine::Log::Error("[HubManager] - " + error.ErrorMessage);
          Screens* screens = Screens::Live();
          if (!screens) return;
          screens->HidePopUp(Screens::PopUpType::Loading);
          screens->OpenPopUp(Screens::PopUpType::ErrorPopup, "Something went wrong.", true, kRewardErrorLifetime);
        });
    if (Screens* screens = Screens::Live()) screens->OpenPopUp(Screens::PopUpType::Loading, std::nullopt);
    return;
  }
}

}  // namespace game
