#pragma once
// Tells the player, one pop-up at a time and in order, when a hub is attacked, invaded or
// destroyed. What was told (hub, state, end of its timer) is kept on the device under
// "Recorded_Hubs", so a state is told once, also across restarts. A hub without a timer is
// recorded with no end time and is told once too.
#include <deque>
#include <string>
#include <utility>

#include "Scripts/Map/Hub.h"
#include "Scripts/UI/MapUI/Hub/HubNotificationPopup.h"
#include "engine/All.h"

namespace game {

class HubNotificationsHandler : public engine::Component {
 public:
  static constexpr float TIMER_TOLERANCE = 0.5f;

  // Designer-set: the pop-up's template.
  std::string _taskStatusPopupPrefab;

  void OnHubStateChanged(bool newStateSet, Hub& hub, HubState state);
  bool IsHubRecorded(Hub& hub, HubState state);
  void ShowPopup();
  void OnPopupClosed();

  const engine::Ref<HubNotificationPopup>& currentPopup() const { return _currentPopup; }
  std::size_t queued() const { return _notificationsQueue.size(); }

 protected:
  void OnEnable() override;

 private:
  engine::Routine DoThePopupShow();

  std::deque<std::pair<engine::Ref<Hub>, HubState>> _notificationsQueue;
  engine::Ref<HubNotificationPopup> _currentPopup;
};

}  // namespace game
