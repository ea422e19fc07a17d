#pragma once
// The state and kind of a hub; both travel as their integers.
#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "protocol/Enumerations.h"

namespace game {

using HubState = protocol::HubState;

enum class HubType { None = 0, Hub = 1, Shelter = 2 };

}  // namespace game

template <>
struct protocol::EnumInfo<game::HubType> {
  static constexpr std::string_view TypeName = "HubType";
  static constexpr std::array<std::string_view, 3> Names{"None", "Hub", "Shelter"};
};

