#pragma once
// Runs the current state of the alien's machine once a frame while enabled, and changes states:
// the old state's exit, then the new state's entry, then OnStateChanged.
#include "Scripts/Units/StateMachine/FSMBaseState.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace game {

class FSMController : public engine::Component {
 public:
  const engine::Ref<FSMBaseState>& CurrentState() const { return _currentState; }

  engine::Event<const engine::Ref<FSMBaseState>&> OnStateChanged;

  void ChangeState(const engine::Ref<FSMBaseState>& newState);
  void SetInitState(const engine::Ref<FSMBaseState>& state) { ChangeState(state); }

 protected:
  void Update() override;

 private:
  engine::Ref<FSMBaseState> _currentState;
};

}  // namespace game
