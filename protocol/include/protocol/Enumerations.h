#pragma once
// The enumerations that client and service both read; each travels as its integer, and its names
// (EnumInfo) say which integers are defined.
#include "protocol/EnumInfo.h"

namespace protocol {

// The kind of a catalog item, taken from its tags (the first of these names found, in this order).
enum class InventoryItemType : int {
  None = 0,
  Projectile = 1,
  Chargeable = 2,
  Melee = 3,
  Throwable = 4,
  Shield = 5,
  Potion = 6,
  Outfit = 7,
  Resource = 8,
  Ammo = 9,
  AreaOfEffect = 10
};

// The ammunition a projectile weapon fires, in its display properties and in the fight's report.
enum class AmmoType : int { None = 0, Small_bore = 1, Large_bore = 2, Special = 3, Tank = 4 };

// How a fight ended, in the fight's report ("OnARSceneEnd").
enum class FightResult : int { ALIEN_CAUGHT = 0, ALIEN_KILLED = 1, PLAYER_KILLED = 2, PLAYER_RUNAWAY = 3 };

// The scripted tutorials, in the read-only "TutorialsPlayed".
enum class TutorialID : int { StarterPack = 0, FirstEquipScreen = 1, Scanning = 2, Combat = 3, OnMap = 4, Hub = 5 };

enum class HubState : int { Normal = 0, UnderAttack = 1, Invasion = 2, Destroyed = 3 };

enum class TaskStatus : int { InProgress = 0, Success = 1, Fail = 2, Rewarded = 3 };

// The kind of a task; `None` lets the backend choose when a task is created.
enum class TaskType : int {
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

template <>
struct EnumInfo<InventoryItemType> {
  static constexpr std::string_view TypeName = "InventoryItemType";
  static constexpr std::array<std::string_view, 11> Names{"None",   "Projectile", "Chargeable", "Melee",
                                                          "Throwable", "Shield", "Potion",     "Outfit",
                                                          "Resource", "Ammo",   "AreaOfEffect"};
};
template <>
struct EnumInfo<AmmoType> {
  static constexpr std::string_view TypeName = "AmmoType";
  static constexpr std::array<std::string_view, 5> Names{"None", "Small_bore", "Large_bore", "Special", "Tank"};
};
template <>
struct EnumInfo<FightResult> {
  static constexpr std::string_view TypeName = "ARFightResult.AlienFightResult";
  static constexpr std::array<std::string_view, 4> Names{"ALIEN_CAUGHT", "ALIEN_KILLED", "PLAYER_KILLED",
                                                         "PLAYER_RUNAWAY"};
};
template <>
struct EnumInfo<TutorialID> {
  static constexpr std::string_view TypeName = "TutorialID";
  static constexpr std::array<std::string_view, 6> Names{"StarterPack", "FirstEquipScreen", "Scanning",
                                                         "Combat",      "OnMap",            "Hub"};
};
template <>
struct EnumInfo<HubState> {
  static constexpr std::string_view TypeName = "HubState";
  static constexpr std::array<std::string_view, 4> Names{"Normal", "UnderAttack", "Invasion", "Destroyed"};
};
template <>
struct EnumInfo<TaskStatus> {
  static constexpr std::string_view TypeName = "TaskStatus";
  static constexpr std::array<std::string_view, 4> Names{"InProgress", "Success", "Fail", "Rewarded"};
};
template <>
struct EnumInfo<TaskType> {
  static constexpr std::string_view TypeName = "TaskType";
  static constexpr std::array<std::string_view, 10> Names{"None",     "CatchLow", "CatchHigh", "CatchT1",
                                                          "CatchT2",  "Defeat",   "DefeatT1",  "DefeatT2",
                                                          "TutorialInvasion", "TutorialOffload"};
};

}  // namespace protocol
