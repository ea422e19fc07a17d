#pragma once
// Where the narrator frame is anchored on the screen.
namespace game {

enum class TutorialFramePosition { Up = 0, Down = 1 };

}  // namespace game
