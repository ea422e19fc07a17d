#pragma once
// Turns the avatar's walk and idle states into its figure's animation: the animator's boolean
// "Moving". Until the figure has an animator of its own, the parameters live here.
#include <map>
#include <string>

#include "Scripts/Map/MoveAvatar.h"
#include "engine/All.h"

namespace game {

class PlayerAnimation : public engine::Component {
 public:
  static constexpr const char* ANIM_MOVING = "Moving";

  engine::Ref<MoveAvatar> _playerMovement;  // designer-set

  bool GetBool(const std::string& parameter) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetToMovingAnimation(AvatarAnimationState state);

  std::map<std::string, bool> _animatorBools;
};

}  // namespace game
