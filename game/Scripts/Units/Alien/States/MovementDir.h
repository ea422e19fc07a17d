#pragma once
// Where the tier-two move's probes send the alien next.
namespace game {

enum class MovementDir { None = 0, Left = 1, Right = 2, Forward = 3 };

}  // namespace game
