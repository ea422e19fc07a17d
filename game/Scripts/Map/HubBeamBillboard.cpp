/*
 * Stretches the beam with the player's distance and fills it as the hub's timer runs down. Init
 * takes the duration, timer and icons for a state, then starts a routine that calls Refresh each
 * frame while the timer exists. FollowTimer is the one place that starts this routine, from Init
 * and from OnEnable alike.
 */
#include "Scripts/Map/HubBeamBillboard.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"

namespace game {

void HubBeamBillboard::Init(HubState state, const engine::Ref<Timer>& timer, const engine::Ref<engine::GameObject>& player) {
  // The designed sizes are read once: Refresh overwrites them, so a second reading would take a
  // stretched beam as the original.
  if (!_inited) {
    _playerTransform = player;
    if (_bottomPartBeam) _originalSizeBottom = _bottomPartBeam->sizeDelta();
    if (_upperPartBeam) _originalSizeUpper = _upperPartBeam->sizeDelta();
    _inited = true;
  }
  const auto& setup = LocalDataStorage::Instance()->ServerData->Title.InvasionsSetup;
  // States other than UnderAttack take the invasion's duration; without a setup the 0 makes Fill
  // return 1.
  _duration = !setup ? 0.0f
              : state == HubState::UnderAttack ? static_cast<float>(setup->AttackedHubDuration)
                                               : static_cast<float>(setup->InvasionDuration);
  _assignedTimer = timer;
  SetUpVisuals(state);
  FollowTimer();
}

// The engine stops the routines of a deactivated object; the beam follows again when it comes back.
void HubBeamBillboard::OnEnable() { FollowTimer(); }

void HubBeamBillboard::FollowTimer() {
  // Stopping the old routine first keeps a single one running however often Init is called.
  StopCoroutine(_following);
  _following = {};
  if (_assignedTimer && gameObject().activeInHierarchy()) _following = StartCoroutine(Following());
}

engine::Routine HubBeamBillboard::Following() {
  while (_assignedTimer) {
    // A disabled component skips the work but keeps its routine, so it resumes when enabled.
    if (enabled()) Refresh();
    co_await engine::NextFrame{};
  }
}

void HubBeamBillboard::SetUpVisuals(HubState state) {
  if (_icon) _icon->SetState(state);
  if (_fillColor) _fillColor->SetState(state);
}

float HubBeamBillboard::Fill(float secondsLeft, float duration) {
  if (!(duration > 0.0f)) return 1.0f;
  // With 30 s left of 120 the fill is 0.75; an overrun timer stays at 1.
  return std::clamp(1.0f - secondsLeft / duration, 0.0f, 1.0f);
}

// Original (2, 10) at distance 20 and fill 0.5 gives (7, 30).
glm::vec2 HubBeamBillboard::BottomSize(glm::vec2 original, float distance, float fill) {
  return {original.x + 0.25f * distance, distance + 2.0f * fill * original.y};
}

// Original (4, 6) at distance 25 gives (14, 16); at distance 5 the size is the original, and
// nearer it shrinks.
glm::vec2 HubBeamBillboard::UpperSize(glm::vec2 original, float distance) {
  return {original.x + 0.5f * (distance - 5.0f), original.y + 0.5f * (distance - 5.0f)};
}

// Needs a live timer, which the loop in Following checks before each call.
void HubBeamBillboard::Refresh() {
  const float fill = Fill(_assignedTimer->SecondsLeft(), _duration);
  if (_invasionTimeFill) _invasionTimeFill->SetFillAmount(fill);
  const float distance =
      _playerTransform ? glm::distance(transform().position(), _playerTransform->transform().position()) : 0.0f;
  if (_bottomPartBeam) _bottomPartBeam->SetSizeDelta(BottomSize(_originalSizeBottom, distance, fill));
  if (_upperPartBeam) _upperPartBeam->SetSizeDelta(UpperSize(_originalSizeUpper, distance));
}

}  // namespace game
