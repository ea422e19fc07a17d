#pragma once
// The drag direction of a swipe, as the touch layer reports it: the board follows the finger, so
// the cursor moves the opposite way.
#include "Scripts/Input/PlayerInputManager.h"

namespace game::crafting {

using SwipeDirectionType = PlayerInputManager::SwipeDirectionType;

}  // namespace game::crafting
