#pragma once
// The drag direction of a swipe, with the touch layer's numbers (its PlayerInputManager's
// SwipeDirectionType): the board follows the finger, so the cursor moves the opposite way.
namespace game::crafting {

enum class SwipeDirectionType {
  Up = 0, Down = 1, Left = 2, Right = 3, LeftUp = 4, LeftDown = 5, RightUp = 6, RightDown = 7, None = 8
};

}  // namespace game::crafting
