#pragma once
// The pages of the test canvas; None is the bottom of its page stack (no page open).
#include <array>
#include <string_view>

#include "Scripts/Core/Data/Json/EnumInfo.h"

namespace game {

enum class TestPageTypes {
  None = 0,
  Direction = 1,
  Fitness = 2,
  Leveling = 3,
  Map = 4,
  ARHome = 5,
  ARPlayer = 6,
  ARAlien = 7,
  ARMovement = 8,
};

}  // namespace game

template <>
struct protocol::EnumInfo<game::TestPageTypes> {
  static constexpr std::string_view TypeName = "TestPageTypes";
  static constexpr std::array<std::string_view, 9> Names{"None",     "Direction", "Fitness",  "Leveling",  "Map",
                                                         "ARHome",   "ARPlayer",  "ARAlien",  "ARMovement"};
};
