#pragma once
// The classifications of tasks; the numbers are the ones on the wire.
#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "protocol/Enumerations.h"

namespace game {

using TaskType = protocol::TaskType;
using TaskStatus = protocol::TaskStatus;

// How a task kind's possible rewards are presented.
enum class TaskRewardType { Variable = 0, Surprising = 1, Fixed = 2 };

// Categories of a variable reward, matched by name against the reward entry's text.
enum class RewardOptions { None = 0, DropItem = 1, Weapon = 2, AlienT1 = 3, AlienT2 = 4 };

}  // namespace game

template <>
struct protocol::EnumInfo<game::TaskRewardType> {
  static constexpr std::string_view TypeName = "TaskRewardType";
  static constexpr std::array<std::string_view, 3> Names{"Variable", "Surprising", "Fixed"};
};

template <>
struct protocol::EnumInfo<game::RewardOptions> {
  static constexpr std::string_view TypeName = "RewardOptions";
  static constexpr std::array<std::string_view, 5> Names{"None", "DropItem", "Weapon", "AlienT1", "AlienT2"};
};

