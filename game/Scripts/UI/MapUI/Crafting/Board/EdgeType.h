#pragma once
// The kinds of crafting-board edges: normal ones are walked both ways, one-way ones in one direction.
namespace game::crafting {

enum class EdgeType { Normal = 0, OneWay = 1 };

}  // namespace game::crafting
