#pragma once
// The alien's brain: the template's list of states and the controller that runs them. Set up once
// per fight, it hands every state the alien and itself and starts the first state.
#include <vector>

#include "Scripts/Units/StateMachine/FSMBaseState.h"
#include "Scripts/Units/StateMachine/FSMController.h"
#include "Scripts/Units/StateMachine/FSMStateType.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class Alien;

class FSMBrain : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<FSMController> _fsmController;
  std::vector<engine::Ref<FSMBaseState>> _allValidStates;
  int _initState = 0;

  void SetUpBrain(Alien& alien);
  // The first state of that kind in the list; false and an empty state when there is none.
  bool GetState(FSMStateType type, engine::Ref<FSMBaseState>& state) const;
  // A disabled controller runs no state; the current one stays current.
  void SetBrainActivity(bool active);
};

}  // namespace game
