/*
 * Waits out WaitTime, then hands over to Attack, unless the common checks redirect first.
 */
#include "Scripts/Units/Alien/States/IdleState.h"

namespace game {

engine::Ref<FSMBaseState> IdleState::ExecuteState() {
  if (auto next = CommonChecks(false)) return next;
  if (IsDoneWaiting()) return StateOf(FSMStateType::Attack);
  return {};
}

}  // namespace game
