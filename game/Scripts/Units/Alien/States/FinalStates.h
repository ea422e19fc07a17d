#pragma once
// The two states an alien never leaves: caught, and dead.
#include "Scripts/Units/StateMachine/FSMBaseState.h"

namespace game {

class CaughtState : public FSMBaseState {
 public:
  CaughtState() { StateType = FSMStateType::Caught; }
  void OnEnter() override {}
  engine::Ref<FSMBaseState> ExecuteState() override { return {}; }
  void OnExit() override {}
};

class DeathState : public FSMBaseState {
 public:
  DeathState() { StateType = FSMStateType::Death; }
  void OnEnter() override {}
  engine::Ref<FSMBaseState> ExecuteState() override { return {}; }
  void OnExit() override {}
};

}  // namespace game
