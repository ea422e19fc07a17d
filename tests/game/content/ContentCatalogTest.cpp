// The shipped catalog and item definitions: each names the other, and a login leaves nothing to refresh.
#include <map>
#include <regex>
#include <set>
#include <string>

#include "Scripts/Core/Utils/PlayFabUtils.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/Scriptables/Items/AmmoItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/Scriptables/StringStorage.h"
#include "game/content/ShippedContent.h"

namespace {

using namespace game;

class ContentCatalogTest : public ShippedContent {
 protected:
  // Each definition asset's class, by friendly ID, over the five folders.
  static std::map<std::string, std::string> DefinitionClasses() {
    std::map<std::string, std::string> classes;
    for (const auto& folder : {CatalogHandler::PATH_ITEMS, CatalogHandler::PATH_ITEMS_WEAPONS,
                               CatalogHandler::PATH_ITEMS_ALIEN_WEAPONS, CatalogHandler::PATH_ITEMS_SHIELD,
                               CatalogHandler::PATH_ITEMS_AMMO})
      for (const auto& asset : engine::Assets::LoadAllJson(folder)) {
        const std::string friendlyId = asset.value.value("FriendlyID", "");
        EXPECT_TRUE(classes.emplace(friendlyId, asset.value.value("Class", "")).second)
            << friendlyId << " is defined twice";
        // The catalog is the one source of an item's stats; a definition holds only what it never fills.
        std::set<std::string> allowed{"Class", "FriendlyID"};
        if (asset.value.value("Class", "") == "ThrowableItem") allowed.insert("ThrowableType");
        for (const auto& name : Keys(asset.value))
          EXPECT_TRUE(allowed.count(name)) << asset.path << " holds " << name << ", which the catalog gives";
      }
    return classes;
  }
};

// The kind each class stands for, and the display properties its catalog item must carry, all of them.
struct ClassShape {
  InventoryItemType kind;
  std::set<std::string> members;
};
const std::map<std::string, ClassShape>& Shapes() {
  static const std::set<std::string> weapon{"Damage",      "BasicDamageType", "DamageTypes", "Effects",
                                            "WeaponRange", "MaxDurability",   "Rarity",      "CoolDownTime"};
  static const std::set<std::string> item{"drop_rate", "type", "Rarity"};
  const auto with = [](std::set<std::string> base, std::set<std::string> own) {
    base.insert(own.begin(), own.end());
    return base;
  };
  static const std::map<std::string, ClassShape> shapes{
      {"ProjectileItem",
       {InventoryItemType::Projectile, with(weapon, {"AmmoType", "ProjectileSpeed", "ProjectileLifeTime", "ShootTime",
                                                     "MaxMagBullets", "ReloadTime"})}},
      {"ChargeableItem",
       {InventoryItemType::Chargeable, with(weapon, {"DepleteRate", "RechargeRate", "ReadyCharge", "MaxCharge"})}},
      {"MeleeItem", {InventoryItemType::Melee, with(weapon, {"SwingTime", "OscilatingSpeed"})}},
      {"AreaOfEffectItem", {InventoryItemType::AreaOfEffect, with(weapon, {"ShootTime"})}},
      {"ThrowableItem",
       {InventoryItemType::Throwable,
        with(weapon, {"ProjectileSpeed", "ProjectileLifeTime", "ShootTime", "CatchChance", "ScaleFactor",
                      "MinShootPower", "ClampMin", "ClampMax", "HexColor"})}},
      {"ShieldItem", {InventoryItemType::Shield, {"BasicDamageType", "MaxDurability", "MitigationValues"}}},
      {"PotionItem", {InventoryItemType::Potion, with(item, {"HealAmount"})}},
      {"OutfitItem", {InventoryItemType::Outfit, with(item, {"defense", "MaxDurability", "BaseType"})}},
      {"ResourceItem", {InventoryItemType::Resource, item}},
      {"AmmoItem", {InventoryItemType::Ammo, {"AmmoType"}}},
  };
  return shapes;
}

TEST_F(ContentCatalogTest, EveryCatalogItemHasADefinitionAndEveryDefinitionACatalogItem) {
  const auto classes = DefinitionClasses();
  const auto served = ServedCatalog();
  const CatalogHandler& catalog = BuildCatalog();
  ASSERT_EQ(catalog.CatalogItems.size(), served.size()) << "a catalog item without a definition was left out";
  EXPECT_EQ(catalog.CatalogItems.size(), classes.size()) << "a definition without a catalog item";

  std::set<std::string> catalogIds, friendlyIds;
  for (std::size_t i = 0; i < served.size(); ++i) {
    const CatalogItem& item = served[i];
    const auto& definition = catalog.CatalogItems[i];
    SCOPED_TRACE(item.Id);
    EXPECT_TRUE(catalogIds.insert(item.Id).second) << "catalog IDs are unique";
    EXPECT_TRUE(friendlyIds.insert(definition->FriendlyID).second) << "friendly IDs are unique";
    ASSERT_TRUE(classes.count(definition->FriendlyID));
    const ClassShape& shape = Shapes().at(classes.at(definition->FriendlyID));
    EXPECT_EQ(item.Tags, std::vector<std::string>{std::string(EnumName(shape.kind))}) << "one tag: the kind";
    EXPECT_EQ(definition->InventoryItemType, shape.kind);
    EXPECT_EQ(Keys(item.DisplayProperties.Value()), shape.members) << "every stat given, and nothing the class ignores";
    EXPECT_FALSE(definition->Title.Neutral.empty());
    EXPECT_FALSE(definition->Description.Neutral.empty());
    EXPECT_TRUE(definition->AreDataTheSame(item)) << "the next login finds nothing to refresh";
    if (definition->InventoryItemType == InventoryItemType::Throwable)
      EXPECT_TRUE(std::regex_match(item.DisplayProperties.Value().value("HexColor", ""), std::regex("#[0-9A-F]{6}")))
          << "throwable colours are upper-case #RRGGBB";
  }
}

TEST_F(ContentCatalogTest, ThePlayableSetHasEveryKindAndTheItemsTheCodeNames) {
  const CatalogHandler& catalog = BuildCatalog();
  std::set<InventoryItemType> playerKinds, alienKinds;
  for (const auto& definition : catalog.CatalogItems)
    (definition->CatalogItemType == CatalogItemType::Alien ? alienKinds : playerKinds)
        .insert(definition->InventoryItemType);
  for (std::size_t kind = 1; kind < EnumInfo<InventoryItemType>::Names.size(); ++kind)
    EXPECT_TRUE(playerKinds.count(static_cast<InventoryItemType>(kind))) << EnumInfo<InventoryItemType>::Names[kind];
  EXPECT_GE(alienKinds.size(), 3u) << "aliens fight with more than one kind of weapon";

  struct Named {
    std::string friendlyId;
    CatalogItemType type;
    InventoryItemType kind;
  };
  const Named named[] = {{"weapon_poisongun", CatalogItemType::Weapon, InventoryItemType::Projectile},
                         {"weapon_heatgun", CatalogItemType::Weapon, InventoryItemType::Chargeable},
                         {"weapon_web_normal", CatalogItemType::Weapon, InventoryItemType::Throwable},
                         {"weapon_explosive", CatalogItemType::Weapon, InventoryItemType::Throwable},
                         {"item_large_potion", CatalogItemType::Item, InventoryItemType::Potion}};
  for (const auto& n : named) {
    const auto definition = catalog.GetItemByFriendlyID(n.friendlyId);
    ASSERT_NE(definition, nullptr) << n.friendlyId;
    EXPECT_EQ(definition->CatalogItemType, n.type) << n.friendlyId;
    EXPECT_EQ(definition->InventoryItemType, n.kind) << n.friendlyId;
  }
  EXPECT_EQ(std::dynamic_pointer_cast<ThrowableItem>(catalog.GetItemByFriendlyID("weapon_web_normal"))->ThrowableType,
            ThrowableType::Web);
  EXPECT_EQ(std::dynamic_pointer_cast<ThrowableItem>(catalog.GetItemByFriendlyID("weapon_explosive"))->ThrowableType,
            ThrowableType::Explosive);

  // A gun finds its ammunition by a friendly ID made from its ammunition type.
  const std::map<AmmoType, std::string> ammunition{{AmmoType::Small_bore, "ammo_small-bore"},
                                                   {AmmoType::Large_bore, "ammo_large-bore"},
                                                   {AmmoType::Special, "ammo_special"},
                                                   {AmmoType::Tank, "ammo_tank"}};
  std::set<AmmoType> fired;
  for (const auto& definition : catalog.CatalogItems)
    if (const auto gun = std::dynamic_pointer_cast<ProjectileItem>(definition);
        gun && gun->CatalogItemType == CatalogItemType::Weapon) {
      EXPECT_TRUE(ammunition.count(gun->AmmoType)) << gun->FriendlyID << " fires no ammunition there is";
      fired.insert(gun->AmmoType);
    }
  for (const auto& [type, friendlyId] : ammunition) {
    const auto ammo = std::dynamic_pointer_cast<AmmoItem>(catalog.GetItemByFriendlyID(friendlyId));
    ASSERT_NE(ammo, nullptr) << friendlyId;
    EXPECT_EQ(ammo->AmmoType, type) << friendlyId;
    EXPECT_TRUE(fired.count(type)) << "no gun fires " << friendlyId;
  }
}

TEST_F(ContentCatalogTest, EveryItemAlienAndTypeHasItsIcons) {
  const CatalogHandler& catalog = BuildCatalog();
  const IconStorage& icons = *IconStorage::Instance();
  for (const auto& definition : catalog.CatalogItems) {
    for (const auto size : {SpriteSize::Default, SpriteSize::Thumbnail})
      EXPECT_TRUE(icons.GetIcon(definition->FriendlyID, definition->CatalogItemType, size)) << definition->FriendlyID;
    // The fight's shield bar shows the equipped shield's large icon.
    if (definition->InventoryItemType == InventoryItemType::Shield)
      EXPECT_TRUE(icons.GetIcon(definition->FriendlyID, definition->CatalogItemType, SpriteSize::Unique))
          << definition->FriendlyID;
  }
  const auto aliens = FromJson<AlienTitleData>(TitleDataFile("AlienData"), "aliens");
  ASSERT_TRUE(aliens && aliens->Aliens);
  for (const auto& alien : *aliens->Aliens)
    for (const auto size : {SpriteSize::Default, SpriteSize::Thumbnail, SpriteSize::Unique})
      EXPECT_TRUE(icons._alienIconStorage.GetSprite(alien.FriendlyId, size)) << alien.FriendlyId;
  for (std::size_t type = 1; type < EnumInfo<DamageType>::Names.size(); ++type)
    EXPECT_TRUE(icons._typeIconStorage.GetSprite(std::string(EnumInfo<DamageType>::Names[type]), SpriteSize::Default));
}

TEST_F(ContentCatalogTest, TheLoadingScreensTimeOutTextIsThere) {
  const auto texts = LoadDesignerAsset<StringStorage>("Settings/Strings/LoadingTimeoutTexts");
  EXPECT_EQ(texts.name, "LoadingTimeoutTexts");
  EXPECT_TRUE(texts.GetString(0).has_value());
}

}  // namespace
