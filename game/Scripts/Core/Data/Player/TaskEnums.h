#pragma once
// The classifications of tasks; the numbers are the ones on the wire.
#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "protocol/Enumerations.h"

namespace game {

// The kind of a task; `None` lets the backend choose when a task is created.
enum class TaskType {
  None = 0,
  CatchLow = 1,
  CatchHigh = 2,
  CatchT1 = 3,
  CatchT2 = 4,
  Defeat = 5,
  DefeatT1 = 6,
  DefeatT2 = 7,
  TutorialInvasion = 8,
  TutorialOffload = 9
};

using TaskStatus = protocol::TaskStatus;

// How a task kind's possible rewards are presented.
enum class TaskRewardType { Variable = 0, Surprising = 1, Fixed = 2 };

// Categories of a variable reward, matched by name against the reward entry's text.
enum class RewardOptions { None = 0, DropItem = 1, Weapon = 2, AlienT1 = 3, AlienT2 = 4 };

}  // namespace game

template <>
struct protocol::EnumInfo<game::TaskType> {
  static constexpr std::string_view TypeName = "TaskType";
  static constexpr std::array<std::string_view, 10> Names{"None",     "CatchLow", "CatchHigh", "CatchT1",
                                                          "CatchT2",  "Defeat",   "DefeatT1",  "DefeatT2",
                                                          "TutorialInvasion", "TutorialOffload"};
};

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

