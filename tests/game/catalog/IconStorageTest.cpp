// Icons by key, catalog type and size, from the seven designer storages.
#include "Scripts/Manager/IconStorage.h"

#include <optional>
#include <string>
#include <vector>

#include "game/catalog/CatalogTestContent.h"

namespace {

using namespace game;

class IconStorageTest : public CatalogTestContent {
 protected:
  IconStorageTest() {
    // "weapon_twin" is in the weapon and the shield storage alike.
    Storage("WeaponIcons",
            R"({"weapon_twin":[{"Size":0,"Sprite":"w_twin"}],"weapon_heatgun":[{"Size":1,"Sprite":"w_heat_t"}]})");
    Storage("ShieldIcons",
            R"({"weapon_twin":[{"Size":0,"Sprite":"s_twin"}],"shield_basic":[{"Size":0,"Sprite":"s_basic"}]})");
    Storage("ItemIcons", R"({"item_large_potion":[{"Size":0,"Sprite":"i_potion"}]})");
    Storage("AlienIcons", R"({"alien_cthulhu":[{"Size":2,"Sprite":"a_cthulhu_u"}]})");
    Storage("AlienWeaponIcons", R"({"alienweapon_bite":[{"Size":0,"Sprite":"aw_bite"}]})");
    Storage("TypeIcons", R"({"Fire":[{"Size":1,"Sprite":"t_fire"}]})");
    Storage("AmmoIcons", R"({"ammo_tank":[{"Size":0,"Sprite":"am_tank"}]})");
  }
  void Storage(const std::string& name, const std::string& sprites) {
    WriteAsset("Settings/Icons/" + name, R"({"name":")" + name + R"(","Sprites":)" + sprites + "}");
  }
};

TEST_F(IconStorageTest, FindsTheSpriteInTheStorageOfTheType) {
  struct Row {
    std::string key;
    CatalogItemType type;
    SpriteSize size;
    std::optional<std::string> sprite;
    bool logged;  // a storage that lacks the key or size says so
  };
  const std::vector<Row> rows{
      {"weapon_heatgun", CatalogItemType::Weapon, SpriteSize::Thumbnail, "w_heat_t", false},
      {"weapon_twin", CatalogItemType::Shield, SpriteSize::Default, "s_twin", false},
      {"weapon_twin", CatalogItemType::None, SpriteSize::Default, "w_twin", false},  // weapons are searched first
      {"item_large_potion", CatalogItemType::Item, SpriteSize::Default, "i_potion", false},
      {"ammo_tank", CatalogItemType::Ammo, SpriteSize::Default, "am_tank", false},
      {"alienweapon_bite", CatalogItemType::Alien, SpriteSize::Default, "aw_bite", false},  // `Alien` is alien weapons
      {"alien_cthulhu", CatalogItemType::None, SpriteSize::Unique, "a_cthulhu_u", false},
      {"Fire", CatalogItemType::None, SpriteSize::Thumbnail, "t_fire", false},
      {"alien_cthulhu", CatalogItemType::Alien, SpriteSize::Unique, std::nullopt, true},
      {"weapon_heatgun", CatalogItemType::Weapon, SpriteSize::Default, std::nullopt, true},
      {"weapon_none", CatalogItemType::None, SpriteSize::Default, std::nullopt, false},
      {"weapon_heatgun", CatalogItemType::Bundle, SpriteSize::Thumbnail, std::nullopt, false},
  };
  const IconStorage& icons = *IconStorage::Instance();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key + " as " + EnumName(row.type) + " " + EnumName(row.size));
    log.Clear();
    EXPECT_EQ(icons.GetIcon(row.key, row.type, row.size), row.sprite);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), row.logged ? 1 : 0);
  }
  EXPECT_EQ(icons.GetRespectiveIconStorage(CatalogItemType::Alien), &icons._alienWeaponIconStorage);
  EXPECT_EQ(icons.GetRespectiveIconStorage(CatalogItemType::None), nullptr);
  EXPECT_EQ(icons.GetRespectiveIconStorage(CatalogItemType::Bundle), nullptr);
}

TEST_F(IconStorageTest, AMissingStorageIsLoggedAndAnswersNothing) {
  std::filesystem::remove(std::filesystem::path(engine::Assets::Root()) / "Settings/Icons/AmmoIcons.json");
  const IconStorage& icons = *IconStorage::Instance();
  EXPECT_TRUE(log.Contains("[Assets] No asset at Settings/Icons/AmmoIcons"));
  EXPECT_EQ(icons.GetIcon("ammo_tank", CatalogItemType::None, SpriteSize::Default), std::nullopt);
  EXPECT_EQ(icons.GetIcon("shield_basic", CatalogItemType::None, SpriteSize::Default), "s_basic")
      << "the storages after it are still searched";
}

}  // namespace
