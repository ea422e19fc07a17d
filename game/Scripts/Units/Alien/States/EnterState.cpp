/*
 * Waits out _totalEnterWaitTime, then hands over to the Move state.
 */
#include "Scripts/Units/Alien/States/EnterState.h"

namespace game {

engine::Ref<FSMBaseState> EnterState::ExecuteState() {
  if (Advance(_totalEnterWaitTime)) return StateOf(FSMStateType::Move);
  return {};
}

}  // namespace game
