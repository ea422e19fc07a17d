/*
 * Picks the countdown that suits the hub's state and starts it with the hub's timer. The chosen
 * display is remembered so that a later state can stop it.
 */
#include "Scripts/Map/HubBillboard.h"

#include <string>

namespace game {

void HubBillboard::SetupForState(HubState state, const engine::Ref<Timer>& timer, std::optional<int> aliensRemaining) {
  switch (state) {
    case HubState::UnderAttack:
      _usedTimerDisplay = _underAttackTimerDisplay;
      if (_usedTimerDisplay) _usedTimerDisplay->Init(timer, true);
      break;
    case HubState::Invasion:
      // Stops the remembered display before the pointer moves on; afterwards it could no longer be
      // reached through it.
      StopUsed();
      _usedTimerDisplay = _underInvasionTimerDisplay;
      if (_usedTimerDisplay) _usedTimerDisplay->Init(timer, true);
      // An unknown count is shown as 0.
      ActualizeNumOfAliensRemaining(aliensRemaining.value_or(0));
      break;
    case HubState::Normal:
    case HubState::Destroyed:
      StopUsed();
      _usedTimerDisplay = {};
      break;
    default:
      break;
  }
}

void HubBillboard::ActualizeNumOfAliensRemaining(int remaining) {
  if (_invasionAliensRemaining) _invasionAliensRemaining->SetText(std::to_string(remaining));
}

void HubBillboard::StopUsed() {
  if (_usedTimerDisplay) _usedTimerDisplay->StopRunning();
}

}  // namespace game
