/*
 * Links the listed states to their alien and finds them by kind. Every state is initialised before
 * the first is entered, so a state can look up any other from its entry on.
 */
#include "Scripts/Units/StateMachine/FSMBrain.h"

#include <string>

#include "Scripts/Units/Alien/Alien.h"
#include "engine/Log.h"

namespace game {

void FSMBrain::SetUpBrain(Alien& alien) {
  const engine::Ref<Alien> entity(&alien);
  const engine::Ref<FSMBrain> self(this);
  for (const auto& state : _allValidStates)
    if (state) state->Init(entity, self);
  if (!_fsmController) {
    engine::Log::Error("[FSMBrain] No state controller; the alien stays idle");
    return;
  }
  // The negative test comes first, so the cast to an unsigned index is reached only by values that
  // fit; an empty slot also counts as no first state.
  if (_initState < 0 || static_cast<std::size_t>(_initState) >= _allValidStates.size() ||
      !_allValidStates[static_cast<std::size_t>(_initState)]) {
    engine::Log::Error("[FSMBrain] No first state at index " + std::to_string(_initState) + "; the alien stays idle");
    return;
  }
  _fsmController->ChangeState(_allValidStates[static_cast<std::size_t>(_initState)]);
}

bool FSMBrain::GetState(FSMStateType type, engine::Ref<FSMBaseState>& state) const {
  for (const auto& candidate : _allValidStates) {
    if (candidate && candidate->StateType == type) {
      state = candidate;
      return true;
    }
  }
  // Clears the caller's reference, so a failed lookup cannot leave an earlier state in it.
  state = {};
  return false;
}

void FSMBrain::SetBrainActivity(bool active) {
  if (_fsmController) _fsmController->SetEnabled(active);
}

}  // namespace game
