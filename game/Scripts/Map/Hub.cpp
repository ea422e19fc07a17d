/*
 * Turns a map feature into an identified hub and keeps its tap target and looks in step with its
 * state. Init must succeed first: it fills Info and announces the hub, which is how the registry
 * learns of it. State then changes through SetHubState, and reach through SetInRangeVisual; both
 * hand the current state to the feedback. OnDestroy announces the end of a hub that was announced
 * before.
 */
#include "Scripts/Map/Hub.h"

#include <algorithm>
#include <cctype>

#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Map/HubBeamBillboard.h"
#include "Scripts/Map/HubBillboard.h"
#include "Scripts/Map/MapVisualChanger.h"
#include "Scripts/Misc/MapUtils.h"

namespace game {

engine::Ref<Timer> Hub::AssignedTimer() const {
  if (!AssignedTimerId || !TimerManager::Exist()) return {};
  return TimerManager::Instance()->GetTimerById(TimerType::Hub, *AssignedTimerId);
}

// Returns nothing on failure. Without a feature the object stays in the scene, but a blank name or
// a point without an ID destroys it.
std::optional<HubInfo> Hub::Init(engine::Ref<engine::GameObject> player) {
  _playerTransform = std::move(player);
  GoFeature = GetComponent<maptiles::Feature>();
  if (!GoFeature) {
    engine::Log::Error("Cannot get featureBehaviour component on the hub " + gameObject().name());
    return std::nullopt;
  }
  const std::string& name = GoFeature->name;
  // An empty name passes this test too, since all_of holds for an empty range.
  if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
    engine::Log::Info("[Hub feature] feature does not have a name");
    engine::Destroy(gameObject());
    return std::nullopt;
  }
  const maptiles::Coordinates& at = GoFeature->coordinates;
  const auto uniqueId = MapUtils::GetUniqueIDFromCoordinates({at.latitude, at.longitude});
  if (!uniqueId) {
    engine::Destroy(gameObject());
    return std::nullopt;
  }
  Info = HubInfo(name, *uniqueId, {at.latitude, at.longitude, at.altitude, at.timestampLastUpdate}, HubType);
  // Set before the event so that listeners see a finished hub; it also makes OnDestroy send the
  // matching farewell.
  _isInitialized = true;
  MapEvents::OnHubAppearedInvoke(*this);
  return Info;
}

bool Hub::SetHubState(HubState hubState, const engine::Ref<Timer>& assignedTimer,
                      std::optional<int> numOfAliensRemaining) {
  // A repeated state is no news, except in an invasion, where the count may have moved: 12 aliens
  // to 9 stores 9 and raises the event with false, leaving timer and effects alone.
  if (hubState == State && hubState != HubState::Invasion) return false;
  if (hubState == State) {
    NumberOfAliensRemaining = numOfAliensRemaining;
    MapEvents::OnHubStateUpdatedInvoke(false, *this, State);
    return false;
  }
  if (_interactBox) {
    auto& box = _interactBox->transform();
    const glm::vec3 centre = box.localPosition();
    box.SetLocalPosition({centre.x, hubState == HubState::Destroyed ? HUB_COLLIDER_CENTER_DESTROYED : HUB_COLLIDER_CENTER_NORMAL,
                          centre.z});
  }
  // From here on the new timer ID, state and count are all stored before the effects and the
  // event, so listeners read the new values.
  AssignedTimerId = assignedTimer ? std::optional<std::string>(assignedTimer->InstanceId()) : std::nullopt;
  State = hubState;
  NumberOfAliensRemaining = numOfAliensRemaining;
  if (_feedbackController) _feedbackController->SetStateVisual(_isInRange, hubState);
  MapEvents::OnHubStateUpdatedInvoke(true, *this, State);
  return true;
}

void Hub::OnEnable() {
  if (!_feedbackController) return;
  _feedbackController->SetLoopFeedback(true);
  // A hub marked while it was inactive shows its state again once it is back.
  if (ScheduledForUpdate) _feedbackController->SetStateVisual(_isInRange, State);
}

void Hub::SetInRangeVisual(bool inRange) {
  _isInRange = inRange;
  if (_feedbackController) {
    // A map without its day and night (tests, tools) shows the day's highlight.
    const auto visuals = engine::FindObjectOfType<MapVisualChanger>();
    const bool isDay = !visuals || visuals->IsDayTime(visuals->GetCurrentTime());
    _feedbackController->SetInRangeVisual(inRange, isDay, State);
  }
  if (inRange && _billboard) _billboard->SetupForState(State, AssignedTimer(), NumberOfAliensRemaining);
  if (!inRange && _beamBillboard) _beamBillboard->Init(State, AssignedTimer(), _playerTransform);
}

void Hub::OnDestroy() {
  if (_isInitialized) MapEvents::OnHubDisappearedInvoke(*this);
}

}  // namespace game
