#pragma once
// The scaling profile of an alien kind.
#include "Scripts/Core/Data/Json/EnumInfo.h"

namespace game {

enum class ScalingType { Brawler = 0, Assassin = 1, Mind = 2, Speed = 3 };

}  // namespace game

template <>
struct protocol::EnumInfo<game::ScalingType> {
  static constexpr std::string_view TypeName = "ScalingType";
  static constexpr std::array<std::string_view, 4> Names{"Brawler", "Assassin", "Mind", "Speed"};
};

