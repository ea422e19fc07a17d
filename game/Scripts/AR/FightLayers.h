#pragma once
// The fight scene's physics layers (the AR planes keep the AR layer's own 8).
#include "physics/LayerMask.h"

namespace game::FightLayers {

inline constexpr int ALIEN = 12;   // the alien's body: what the player's view ray looks for
inline constexpr int PLAYER = 13;  // the player's body on the camera object
inline constexpr int BULLET = 14;

}  // namespace game::FightLayers
