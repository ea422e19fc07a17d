/*
 * Leaves for Move once the alien's stun flag is off; until then it waits out _stunTime and asks
 * for the unstun.
 */
#include "Scripts/Units/Alien/States/StunnedState.h"

#include "Scripts/Units/Alien/Alien.h"

namespace game {

engine::Ref<FSMBaseState> StunnedState::ExecuteState() {
  if (auto next = CommonChecks(false)) return next;
  if (!_entity) return {};
  const engine::Ref<FSMBaseState> move = StateOf(FSMStateType::Move);
  if (!_entity->IsStunned() && move) return move;
  // The flag keeps Unstun to one call a visit, however many steps the stun then takes to clear.
  if (IsDoneWaiting() && !_triggeredUnstun) {
    _triggeredUnstun = true;
    _entity->Unstun();
  }
  return {};
}

void StunnedState::ResetState() {
  _triggeredUnstun = false;
  _currentTime = 0.0f;
}

}  // namespace game
