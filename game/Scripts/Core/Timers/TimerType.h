#pragma once
// What a countdown belongs to; tasks are named but get no timers.
#include "Scripts/Core/Data/Json/EnumInfo.h"

namespace game {

enum class TimerType { None = 0, Task = 1, Charge = 2, Hub = 3 };

}  // namespace game

template <>
struct protocol::EnumInfo<game::TimerType> {
  static constexpr std::string_view TypeName = "TimerType";
  static constexpr std::array<std::string_view, 4> Names{"None", "Task", "Charge", "Hub"};
};

