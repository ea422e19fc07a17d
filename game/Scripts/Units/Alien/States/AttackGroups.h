#pragma once
// The three attack groups differ only in which abilities they allow; index 0 always is, and index
// 3 needs a tier-3 alien.
#include "Scripts/Units/Alien/States/AttackState.h"

namespace game {

class AttackGroupOne : public AttackState {
 public:
  float attackTwoHealthCondition = 65.0f;    // index 1 at or above this health percentage
  float attackThreeHealthCondition = 75.0f;  // index 2 (tier 2 and up) at or below it
  void ChooseAbility() override;
};

class AttackGroupTwo : public AttackState {
 public:
  float attackTwoCondition = 10.0f;    // index 1 once this many abilities were chosen
  float AttackFourCondition = 50.0f;   // index 3 below this health percentage
  void ChooseAbility() override;

 private:
  int _shotsFired = 0;  // over the whole fight
};

class AttackGroupThree : public AttackState {
 public:
  float AttackThreeCondition = 75.0f;  // index 2 at or below this health percentage
  float AttackFourCondition = 25.0f;   // index 3 at or below it
  void ChooseAbility() override;
};

}  // namespace game
