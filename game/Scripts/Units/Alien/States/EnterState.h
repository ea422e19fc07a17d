#pragma once
// The alien's first state: it appears, waits, then moves.
#include "Scripts/Units/StateMachine/FSMBaseState.h"

namespace game {

class EnterState : public FSMBaseState {
 public:
  EnterState() { StateType = FSMStateType::Enter; }

  float _totalEnterWaitTime = 2.0f;

  void OnEnter() override {}
  engine::Ref<FSMBaseState> ExecuteState() override;
  void OnExit() override { _currentTime = 0.0f; }
};

}  // namespace game
