#pragma once
// The kinds of crafting-board cells. Chip tiles and capsules are the resources the player connects;
// Start and End are the two ends of the puzzle; obstacles block the edges around them.
namespace game::crafting {

enum class NodeType { Normal = 0, Start = 1, ChipTile = 2, Capsule = 3, Obstacle = 4, End = 5 };

}  // namespace game::crafting
