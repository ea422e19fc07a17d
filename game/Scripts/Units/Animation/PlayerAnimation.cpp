/*
 * Keeps animation bools by name: while enabled, changes of the movement state set the moving bool,
 * and GetBool reads it back.
 */
#include "Scripts/Units/Animation/PlayerAnimation.h"

namespace game {

bool PlayerAnimation::GetBool(const std::string& parameter) const {
  const auto it = _animatorBools.find(parameter);
  // A name that was never set reads as false and is not added.
  return it != _animatorBools.end() && it->second;
}

void PlayerAnimation::OnEnable() {
  if (_playerMovement) _playerMovement->OnAnimationStateChanged.Add(this, &PlayerAnimation::SetToMovingAnimation);
}

void PlayerAnimation::OnDisable() {
  if (_playerMovement) _playerMovement->OnAnimationStateChanged.Remove(this, &PlayerAnimation::SetToMovingAnimation);
}

void PlayerAnimation::SetToMovingAnimation(AvatarAnimationState state) {
  // States other than Walk and Idle leave the bool as it was.
  if (state == AvatarAnimationState::Walk) _animatorBools[ANIM_MOVING] = true;
  else if (state == AvatarAnimationState::Idle) _animatorBools[ANIM_MOVING] = false;
}

}  // namespace game
