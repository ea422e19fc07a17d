/*
 * Listens for hub state changes, filters out what was already told, and shows the rest through a
 * single reused pop-up. A new state is stored and queued in one step, and ShowPopup takes the
 * oldest entry when no pop-up is open. Closing the pop-up starts the next one a frame later, so
 * the queue drains one entry per closing.
 */
#include "Scripts/UI/MapUI/Hub/HubNotificationsHandler.h"

#include <algorithm>
#include <vector>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Utils/TimeUtils.h"
#include "Scripts/Manager/SoundManager.h"

namespace game {

namespace {

// The end of the hub's timer, or the "no end" mark for a hub without one.
engine::UtcTime EndOf(const Hub& hub) {
  const auto timer = hub.AssignedTimer();
  return timer ? timer->EndTime() : engine::UtcTime{};
}

void PlaySound(const char* friendlyId) {
  if (SoundManager::Exist()) SoundManager::Instance()->PlayOneShotSFX(friendlyId);
}

}  // namespace

void HubNotificationsHandler::OnEnable() {
  ListenWhileEnabled(MapEvents::OnHubStateUpdated().Subscribe(this, &HubNotificationsHandler::OnHubStateChanged));
  if (_currentPopup)
    ListenWhileEnabled(_currentPopup->OnPopupClosed.Subscribe(this, &HubNotificationsHandler::OnPopupClosed));
}

void HubNotificationsHandler::OnHubStateChanged(bool newStateSet, Hub& hub, HubState state) {
  // A return to Normal is not announced, and neither is an update that sets no new state.
  if (state == HubState::Normal || !newStateSet) return;
  if (IsHubRecorded(hub, state)) return;
  // While a pop-up is open the entry just queued waits, and OnPopupClosed picks it up.
  if (!_currentPopup || !_currentPopup->gameObject().activeSelf()) ShowPopup();
}

// More than a query: on false it has also queued the state and stored it, so a second call with
// the same hub, state and end returns true.
bool HubNotificationsHandler::IsHubRecorded(Hub& hub, HubState state) {
  PersistentData& settings = LocalDataStorage::Instance()->PersistentData;
  const auto recorded = settings.RecordedHubs();
  const engine::UtcTime end = EndOf(hub);
  if (recorded) {
    const auto it = std::find_if(recorded->begin(), recorded->end(),
                                 [&](const RecordedHub& r) { return r.Item1 == hub.Info.UniqueId; });
    // The end time tells two attacks on one hub apart. The same state with an end further off than
    // the tolerance counts as new.
    if (it != recorded->end() && it->Item2 == hub.State &&
        TimeUtils::IsTimeWithinTolerance(it->Item3, end, TIMER_TOLERANCE))
      return true;
  }
  _notificationsQueue.emplace_back(hub.Self<Hub>(), state);
  std::vector<RecordedHub> updated;
  // The hub's older record is left out before the new one is added, which keeps one record per
  // hub.
  if (recorded)
    std::copy_if(recorded->begin(), recorded->end(), std::back_inserter(updated),
                 [&](const RecordedHub& r) { return r.Item1 != hub.Info.UniqueId; });
  updated.push_back({hub.Info.UniqueId, hub.State, end});
  settings.SetRecordedHubs(updated);
  return false;
}

// The pop-up is created on first use. If that fails, the method returns before touching the queue,
// so the entries stay for a later call.
void HubNotificationsHandler::ShowPopup() {
  if (!_currentPopup) {
    if (!engine::Templates::Find(_taskStatusPopupPrefab)) {
      engine::Log::Error("[HubNotificationsHandler] - No pop-up template " + _taskStatusPopupPrefab);
      return;
    }
    auto object = engine::Templates::Instantiate(_taskStatusPopupPrefab, engine::Ref<engine::GameObject>(&gameObject()));
    _currentPopup = object ? object->GetComponent<HubNotificationPopup>() : engine::Ref<HubNotificationPopup>{};
    if (!_currentPopup) return;
    _currentPopup->OnPopupClosed.Add(this, &HubNotificationsHandler::OnPopupClosed);
  }
  if (_notificationsQueue.empty()) return;
  // The pair is copied, because pop_front destroys the element it came from.
  const auto [hub, state] = _notificationsQueue.front();
  _notificationsQueue.pop_front();
  const std::string name = hub ? hub->Info.Name : std::string();
  std::string message;
  switch (state) {
    case HubState::UnderAttack:
      PlaySound("sfx_notification");
      message = "Hub " + name + " is under attack! Go and defend it!";
      break;
    case HubState::Invasion:
      PlaySound("invasion_triggered");
      message = "Invasion on the hub " + name + " has started!";
      break;
    case HubState::Destroyed:
      PlaySound("invasion_defeat");
      message = "Hub " + name + " has been destroyed!";
      break;
    default:
      break;
  }
  _currentPopup->Init(state, message);
  _currentPopup->Show();
}

void HubNotificationsHandler::OnPopupClosed() {
  // The coroutine is started only on an active object. Otherwise the entries stay queued until a
  // later ShowPopup.
  if (!_notificationsQueue.empty() && gameObject().activeInHierarchy()) StartCoroutine(DoThePopupShow());
}

engine::Routine HubNotificationsHandler::DoThePopupShow() {
  // The same pop-up object is shown again, so this waits until the closing call that led here has
  // finished.
  co_await engine::NextFrame{};
  ShowPopup();
}

}  // namespace game
