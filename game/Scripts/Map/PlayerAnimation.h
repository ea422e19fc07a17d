#pragma once
// Turns the avatar's walk and idle states into its figure's animation: the animator's boolean
// "Moving" (content/Animations/Avatar: Idle and Walk).
#include "Scripts/Map/MoveAvatar.h"
#include "anim/Animator.h"
#include "engine/All.h"

namespace game {

class PlayerAnimation : public engine::Component {
 public:
  static constexpr const char* ANIM_MOVING = "Moving";

  // Designer-set.
  engine::Ref<anim::Animator> _animator;
  engine::Ref<MoveAvatar> _playerMovement;

 protected:
  void OnEnable() override;

 private:
  void SetToMovingAnimation(AvatarAnimationState state);
};

}  // namespace game
