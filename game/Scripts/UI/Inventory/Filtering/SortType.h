/*
 * Gives each sort or filter choice a fixed, explicit number.
 */
#pragma once

namespace game {

enum class SortType { None = 0, New = 1, Crafted = 2, Used = 3, Damage = 4, DamageType = 5, OutfitType = 6, Alphabet = 7, Favourite = 8 };

}  // namespace game
