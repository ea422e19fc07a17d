#pragma once
// A pause before the next attack. A stun is left to the next state that checks it.
#include "Scripts/Units/StateMachine/FSMBaseState.h"

namespace game {

class IdleState : public FSMBaseState {
 public:
  IdleState() { StateType = FSMStateType::Idle; }

  float WaitTime = 1.0f;

  void OnEnter() override {}
  engine::Ref<FSMBaseState> ExecuteState() override;
  void OnExit() override { ResetState(); }
  bool IsDoneWaiting() { return Advance(WaitTime); }
  void ResetState() { _currentTime = 0.0f; }
};

}  // namespace game
