/*
 * Each group builds a list of allowed ability indexes from health, stun, tier or history and
 * passes it to AttackWithOneOf, which drops those without a gun and picks at random. Index 0 is
 * put in unconditionally, so the list is not empty.
 */
#include "Scripts/Units/Alien/States/AttackGroups.h"

#include <vector>

#include "Scripts/Units/Alien/Alien.h"

namespace game {

// The two health ranges overlap: a tier 2 alien at 70 percent may use 0, 1 and 2, at 80 only 0 and
// 1, at 50 only 0 and 2.
void AttackGroupOne::ChooseAbility() {
  if (!_entity) return;
  const float hp = HealthPercent();
  std::vector<int> eligible{0};
  if (hp >= attackTwoHealthCondition) eligible.push_back(1);
  if (alienTier >= 2 && hp <= attackThreeHealthCondition) eligible.push_back(2);
  if (alienTier >= 3 && _entity->IsStunned()) eligible.push_back(3);
  AttackWithOneOf(eligible);
}

void AttackGroupTwo::ChooseAbility() {
  if (!_entity) return;
  const float hp = HealthPercent();
  std::vector<int> eligible{0};
  if (static_cast<float>(_shotsFired) >= attackTwoCondition) eligible.push_back(1);
  if (alienTier >= 2 && _entity->IsStunned()) eligible.push_back(2);
  if (alienTier >= 3 && hp < AttackFourCondition) eligible.push_back(3);
  AttackWithOneOf(eligible);
  // Counted after the choice, so with a condition of 10 the eleventh call is the first to allow
  // index 1.
  ++_shotsFired;
}

void AttackGroupThree::ChooseAbility() {
  if (!_entity) return;
  const float hp = HealthPercent();
  std::vector<int> eligible{0};
  if (_entity->IsStunned()) eligible.push_back(1);
  if (alienTier >= 2 && hp <= AttackThreeCondition) eligible.push_back(2);
  if (alienTier >= 3 && hp <= AttackFourCondition) eligible.push_back(3);
  AttackWithOneOf(eligible);
}

}  // namespace game
