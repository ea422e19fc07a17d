#pragma once
// The billboard over a hub near the player: the attack or invasion countdown and, in an
// invasion, the aliens left.
#include <optional>

#include "Scripts/Core/Events/EventPayloads.h"
#include "Scripts/Core/Timers/TimerDisplay.h"
#include "engine/All.h"
#include "ui/Text.h"

namespace game {

class HubBillboard : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<TimerDisplay> _underAttackTimerDisplay;
  engine::Ref<TimerDisplay> _underInvasionTimerDisplay;
  engine::Ref<ui::Text> _invasionAliensRemaining;

  void SetupForState(HubState state, const engine::Ref<Timer>& timer, std::optional<int> aliensRemaining);
  void ActualizeNumOfAliensRemaining(int remaining);
  const engine::Ref<TimerDisplay>& usedTimerDisplay() const { return _usedTimerDisplay; }

 private:
  void StopUsed();
  engine::Ref<TimerDisplay> _usedTimerDisplay;  // the display started last
};

}  // namespace game
