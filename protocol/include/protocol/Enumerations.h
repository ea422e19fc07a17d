#pragma once
// The enumerations that client and service both read; each travels as its integer.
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

// The scripted tutorials, in the read-only "TutorialsPlayed".
enum class TutorialID : int { StarterPack = 0, FirstEquipScreen = 1, Scanning = 2, Combat = 3, OnMap = 4, Hub = 5 };

enum class HubState : int { Normal = 0, UnderAttack = 1, Invasion = 2, Destroyed = 3 };

enum class TaskStatus : int { InProgress = 0, Success = 1, Fail = 2, Rewarded = 3 };

}  // namespace protocol
