#pragma once
// A hub: the point of interest of a loaded tile that the map keeps after filtering. It holds the
// hub's identity (the geohash of its point), kind, state, the ID of the hub timer that ends the
// state and the aliens left in an invasion. The registry (HubManager) moves it between states.
//
// A state or range change plays the hub's effects through its feedback controller; the billboards
// and name text come with the hub screens.
#include <optional>
#include <string>

#include "Scripts/Core/Data/Hubs/HubEnums.h"
#include "Scripts/Core/Data/Hubs/HubInfo.h"
#include "Scripts/Core/Timers/Timer.h"
#include "Scripts/Units/Feedback/HubFeedbackController.h"
#include "engine/All.h"
#include "maptiles/Feature.h"

namespace game {

class HubBeamBillboard;
class HubBillboard;

class Hub : public engine::Component {
 public:
  static constexpr float HUB_COLLIDER_CENTER_NORMAL = 3.5f;
  static constexpr float HUB_COLLIDER_CENTER_DESTROYED = 1.5f;

  HubInfo Info;
  game::HubType HubType = game::HubType::Hub;  // designer-set
  HubState State = HubState::Normal;
  engine::Ref<maptiles::Feature> GoFeature;
  // The hub timer is named, not held: the registry may remove it at any time, and a hub must never
  // act on a timer that is gone.
  std::optional<std::string> AssignedTimerId;
  std::optional<int> NumberOfAliensRemaining;
  bool ScheduledForUpdate = false;
  engine::Ref<engine::GameObject> _interactBox;  // designer-set tap target; its height follows the state
  engine::Ref<HubFeedbackController> _feedbackController;  // designer-set; may be absent
  engine::Ref<HubBillboard> _billboard;          // designer-set: the state board shown near the player
  engine::Ref<HubBeamBillboard> _beamBillboard;  // designer-set: the beam shown from afar

  // The registry's timer of this hub, looked up each time; none when the hub has none or it is gone.
  engine::Ref<Timer> AssignedTimer() const;

  std::optional<HubInfo> Init(engine::Ref<engine::GameObject> player);
  bool SetHubState(HubState hubState, const engine::Ref<Timer>& assignedTimer, std::optional<int> numOfAliensRemaining);
  bool IsInRange() const { return _isInRange; }
  bool IsInitialized() const { return _isInitialized; }
  // The player's range trigger says whether the hub is in reach: the near state board or the far
  // beam, and the feedback's highlight.
  void SetInRangeVisual(bool inRange);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> _playerTransform;
  bool _isInRange = false;
  bool _isInitialized = false;
};

}  // namespace game
