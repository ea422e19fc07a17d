#pragma once
// The alien stands stunned for _stunTime, then asks for the stun to end; the stun really ends at
// the end of its animation (the bridge clears IsStunned), and then the alien moves on.
#include "Scripts/Units/StateMachine/FSMBaseState.h"

namespace game {

class StunnedState : public FSMBaseState {
 public:
  StunnedState() { StateType = FSMStateType::Stunned; }

  float _stunTime = 6.0f;

  void OnEnter() override { ResetState(); }
  engine::Ref<FSMBaseState> ExecuteState() override;
  void OnExit() override { ResetState(); }
  bool IsDoneWaiting() { return Advance(_stunTime); }
  void ResetState();

 private:
  bool _triggeredUnstun = false;
};

}  // namespace game
