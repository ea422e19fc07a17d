#include "Scripts/Units/Alien/States/TryCatchState.h"

#include "Scripts/Units/Alien/Alien.h"

namespace game {

engine::Ref<FSMBaseState> TryCatchState::ExecuteState() {
  if (!_entity) return {};
  if (_entity->IsCaught()) {
    // A caught alien never breaks free, also in a brain without a Caught state.
    return StateOf(FSMStateType::Caught);
  }
  const engine::Ref<FSMBaseState> move = StateOf(FSMStateType::Move);
  if (!_entity->IsInWeb() && move) return move;
  if (IsDoneWaiting() && !_triggeredBreakWeb) {
    _triggeredBreakWeb = true;
    _entity->BreakWeb();
  }
  return {};
}

void TryCatchState::ResetState() {
  _triggeredBreakWeb = false;
  _currentTime = 0.0f;
}

}  // namespace game
