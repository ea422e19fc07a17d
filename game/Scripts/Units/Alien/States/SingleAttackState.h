#pragma once
// An attack state that only warns: it makes its one gun active, plays the alien's attack warning
// and waits for the warning and its ability's animation time, firing nothing.
#include "Scripts/Units/Alien/States/AttackState.h"

namespace game {

class SingleAttackState : public AttackState {
 public:
  int _attackIdx = 0;  // designer-set
  void ChooseAbility() override;
};

}  // namespace game
