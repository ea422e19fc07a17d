#pragma once
// The alien hangs in a web. Caught, it goes to its final state; otherwise it breaks free after
// _animTime and moves on once the break-free animation has cleared IsInWeb.
#include "Scripts/Units/StateMachine/FSMBaseState.h"

namespace game {

class TryCatchState : public FSMBaseState {
 public:
  TryCatchState() { StateType = FSMStateType::TryCatch; }

  float _animTime = 2.0f;  // designer-set: how long the web holds before the break-free starts

  void OnEnter() override {}
  engine::Ref<FSMBaseState> ExecuteState() override;
  void OnExit() override { ResetState(); }
  bool IsDoneWaiting() { return Advance(_animTime); }
  void ResetState();

 private:
  bool _triggeredBreakWeb = false;
};

}  // namespace game
