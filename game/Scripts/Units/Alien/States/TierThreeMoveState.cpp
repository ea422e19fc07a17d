#include "Scripts/Units/Alien/States/TierThreeMoveState.h"

namespace game {

engine::Ref<FSMBaseState> TierThreeMoveState::ExecuteState() {
  // Without the checks a webbed alien would never reach its break-free, and so stay immune.
  if (auto next = CommonChecks(true)) return next;
  return StateOf(FSMStateType::Attack);
}

}  // namespace game
