#pragma once
// Which way to turn towards a target, seen from above.
#include "Scripts/Core/Data/Json/EnumInfo.h"

namespace game {

enum class RotationDir { None = 0, Left = 1, Right = 2 };

}  // namespace game

template <>
struct protocol::EnumInfo<game::RotationDir> {
  static constexpr std::string_view TypeName = "RotationDir";
  static constexpr std::array<std::string_view, 3> Names{"None", "Left", "Right"};
};

