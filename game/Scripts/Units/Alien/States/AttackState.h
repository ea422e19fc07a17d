#pragma once
// The alien's attack: on entry its active gun is readied; on the first frame one ability (a gun, by
// index) is chosen among those the alien's health, stun, tier and history allow, made active and
// fired through the alien; the state then lasts that ability's animation time and moves on.
#include <vector>

#include "Scripts/Units/StateMachine/FSMBaseState.h"

namespace game {

class AttackState : public FSMBaseState {
 public:
  AttackState() { StateType = FSMStateType::Attack; }

  std::vector<float> _animationTimes;  // designer-set: seconds per gun index

  void OnEnter() override;
  engine::Ref<FSMBaseState> ExecuteState() override;
  void OnExit() override { ResetState(); }
  virtual void ChooseAbility() = 0;
  void ResetState();

 protected:
  // The alien's health in percent of its maximum (0 without a maximum).
  float HealthPercent() const;
  // Picks one of the allowed indexes that has a gun at random, takes its duration, makes its gun
  // active and attacks. False, with the reason logged, when there is no gun or no time for it.
  bool AttackWithOneOf(const std::vector<int>& allowed);
  // The ability's time; false with an error logged when the template has none for it.
  bool DurationOf(int index, float& seconds) const;

  float _stateDuration = 2.0f;
  bool _doneAbility = false;
  int alienTier = -1;  // read from the title data on the first entry
};

}  // namespace game
