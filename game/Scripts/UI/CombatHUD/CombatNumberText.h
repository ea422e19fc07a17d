#pragma once
// A damage or heal amount as the floating combat numbers write it: the nearest integer, halves to the
// even neighbour (2.5 -> "2", 3.5 -> "4"), in plain decimal, never "-0".
#include <string>

namespace game {

std::string CombatNumberText(float amount);

}  // namespace game
