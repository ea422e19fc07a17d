#pragma once
// One state of the alien's machine, a component on the alien's template. Each frame the controller
// asks the current state for its successor; a state that stays answers with an empty reference.
#include "Scripts/Units/StateMachine/FSMStateType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace game {

class Alien;
class FSMBrain;

class IState {
 public:
  virtual ~IState() = default;
  virtual void OnEnter() = 0;
  virtual engine::Ref<class FSMBaseState> ExecuteState() = 0;
  virtual void OnExit() = 0;
};

class FSMBaseState : public engine::Component, public IState {
 public:
  FSMStateType StateType = FSMStateType::Idle;  // designer-set: the kind this state answers for

  void Init(const engine::Ref<Alien>& entity, const engine::Ref<FSMBrain>& brain);

 protected:
  // The brain's state of that kind; empty (a failed check) when the brain holds none.
  engine::Ref<FSMBaseState> StateOf(FSMStateType type) const;
  // The checks every acting state runs first: dead, then in a web, then (when asked) stunned. The
  // state of the first that holds and that the brain has; empty when none leads anywhere.
  engine::Ref<FSMBaseState> CommonChecks(bool checkStun) const;
  // Adds this frame's time to the state's clock and tells whether it has reached seconds.
  bool Advance(float seconds);
  static float FrameTime();

  engine::Ref<FSMBrain> _brain;
  engine::Ref<Alien> _entity;
  engine::Transform* _entityTransform = nullptr;
  float _currentTime = 0.0f;
};

}  // namespace game
