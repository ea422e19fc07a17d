/*
 * Passes the avatar's walk and idle changes on to the animator while this component is enabled;
 * without a movement reference or an animator it does nothing.
 */
#include "Scripts/Map/PlayerAnimation.h"

namespace game {

void PlayerAnimation::OnEnable() {
  if (_playerMovement)
    ListenWhileEnabled(
        _playerMovement->OnAnimationStateChanged.Subscribe(this, &PlayerAnimation::SetToMovingAnimation));
}

void PlayerAnimation::SetToMovingAnimation(AvatarAnimationState state) {
  if (!_animator) return;
  if (state == AvatarAnimationState::Walk) _animator->SetBool(ANIM_MOVING, true);
  else if (state == AvatarAnimationState::Idle) _animator->SetBool(ANIM_MOVING, false);
}

}  // namespace game
