#include "Scripts/Units/Alien/States/SingleAttackState.h"

#include "Scripts/Units/Alien/Alien.h"

namespace game {

void SingleAttackState::ChooseAbility() {
  if (!_entity) return;
  const double warning = _entity->BeforeShootFeedBack ? _entity->BeforeShootFeedBack->Duration() : 0.0;
  // The time of this state's own ability, not of the first one.
  float seconds = 0.0f;
  DurationOf(_attackIdx, seconds);
  _stateDuration = static_cast<float>(warning) + seconds;
  _entity->SetActiveGun(_attackIdx);
  if (_entity->BeforeShootFeedBack) _entity->BeforeShootFeedBack->Play();
}

}  // namespace game
