#pragma once
// The item and damage classifications that the whole game shares; each travels as its integer.
#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "protocol/Enumerations.h"

namespace game {

// The backend catalog's content type: which folder of definitions an item belongs to.
enum class CatalogItemType { None = 0, Shield = 1, Weapon = 2, Item = 3, Bundle = 4, Ammo = 5, Alien = 6 };

// The finer kind, taken from the catalog item's tags; the service reads it alike.
using InventoryItemType = protocol::InventoryItemType;

enum class InventoryItemRarity { Common = 0, Uncommon = 1, Rare = 2, Legendary = 3, Mythical = 4 };

using AmmoType = protocol::AmmoType;

enum class DamageType {
  None = 0,
  Light = 1,
  Dark = 2,
  Fire = 3,
  Water = 4,
  Plant = 5,
  Steel = 6,
  Air = 7,
  Electric = 8,
  Toxic = 9,
  Mind = 10,
  NoType = 11
};

enum class BasicDamageType { None = 0, Physical = 1, Energy = 2 };

enum class StatusEffectType {
  None = 0,
  Burn = 1,
  Dry = 2,
  Drown = 3,
  Wet = 4,
  Frozen = 5,
  Leak = 6,
  Confusion = 7,
  Paralyze = 8,
  Restart = 9,
  Poison = 10,
  Hallucination = 11,
  Infection = 12,
  Fear = 13,
  Sleep = 14,
  Rust = 15
};

enum class OutfitType { None = 0, Shoes = 1, Legs = 2, BodyFirst = 3, BodySecond = 4, BodyEquipment = 5, Head = 6, Accessories = 7 };

enum class ThrowableType { Web = 0, Explosive = 1 };

}  // namespace game

template <>
struct protocol::EnumInfo<game::CatalogItemType> {
  static constexpr std::string_view TypeName = "CatalogItemType";
  static constexpr std::array<std::string_view, 7> Names{"None", "Shield", "Weapon", "Item", "Bundle", "Ammo", "Alien"};
};

template <>
struct protocol::EnumInfo<game::InventoryItemRarity> {
  static constexpr std::string_view TypeName = "InventoryItemRarity";
  static constexpr std::array<std::string_view, 5> Names{"Common", "Uncommon", "Rare", "Legendary", "Mythical"};
};

template <>
struct protocol::EnumInfo<game::DamageType> {
  static constexpr std::string_view TypeName = "DamageType";
  static constexpr std::array<std::string_view, 12> Names{"None",  "Light", "Dark",     "Fire",  "Water", "Plant",
                                                          "Steel", "Air",   "Electric", "Toxic", "Mind",  "NoType"};
};

template <>
struct protocol::EnumInfo<game::BasicDamageType> {
  static constexpr std::string_view TypeName = "BasicDamageType";
  static constexpr std::array<std::string_view, 3> Names{"None", "Physical", "Energy"};
};

template <>
struct protocol::EnumInfo<game::StatusEffectType> {
  static constexpr std::string_view TypeName = "StatusEffectType";
  static constexpr std::array<std::string_view, 16> Names{
      "None",    "Burn",      "Dry",           "Drown",     "Wet",  "Frozen", "Leak",  "Confusion",
      "Paralyze", "Restart", "Poison", "Hallucination", "Infection", "Fear", "Sleep",  "Rust"};
};

template <>
struct protocol::EnumInfo<game::OutfitType> {
  static constexpr std::string_view TypeName = "OutfitType";
  static constexpr std::array<std::string_view, 8> Names{"None",       "Shoes",         "Legs", "BodyFirst",
                                                         "BodySecond", "BodyEquipment", "Head", "Accessories"};
};

template <>
struct protocol::EnumInfo<game::ThrowableType> {
  static constexpr std::string_view TypeName = "ThrowableType";
  static constexpr std::array<std::string_view, 2> Names{"Web", "Explosive"};
};

