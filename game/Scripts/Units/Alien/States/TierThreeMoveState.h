#pragma once
// The move of an alien that does not move: it runs the common checks and goes straight on to its
// attack.
#include "Scripts/Units/StateMachine/FSMBaseState.h"

namespace game {

class TierThreeMoveState : public FSMBaseState {
 public:
  TierThreeMoveState() { StateType = FSMStateType::Move; }

  void OnEnter() override {}
  engine::Ref<FSMBaseState> ExecuteState() override;
  void OnExit() override {}
};

}  // namespace game
