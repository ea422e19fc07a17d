// Item definitions: filled and compared from catalog items, made from designer assets.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Scriptables/Items/AmmoItem.h"
#include "Scripts/Scriptables/Items/ItemDefinitionAssets.h"
#include "Scripts/Scriptables/Items/OutfitItem.h"
#include "Scripts/Scriptables/Items/PotionItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "engine/Assets.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;

class ItemDefinitions : public EngineTest {
 protected:
  static CatalogItem Catalog(const std::string& contentType, const std::string& friendlyId, const std::string& tags,
                             const std::string& displayProperties) {
    const std::string text = R"({"Id":"cat-)" + friendlyId + R"(","ContentType":")" + contentType +
                             R"(","AlternateIds":[{"Type":"FriendlyId","Value":")" + friendlyId +
                             R"("}],"Title":{"NEUTRAL":"Title of )" + friendlyId +
                             R"("},"Description":{"neutral":"About it"},"Tags":)" + tags +
                             R"(,"DisplayProperties":)" + displayProperties + "}";
    return *FromJsonText<CatalogItem>(text, "catalog item");
  }
};

TEST_F(ItemDefinitions, AProjectileWeaponTakesItsStatsAndZeroForTheRest) {
  ProjectileItem gun;
  gun.WeaponRange = 30;
  gun.ReloadTime = 2;
  const auto item = Catalog("Weapon", "weapon_heatgun", R"(["Projectile"])",
                            R"({"Damage":12,"CoolDownTime":0.4,"AmmoType":1,"MaxMagBullets":6})");
  gun.FillData(item);
  EXPECT_EQ(gun.CatalogItemType, CatalogItemType::Weapon);
  EXPECT_EQ(gun.WeaponType(), InventoryItemType::Projectile);
  EXPECT_EQ(gun.FriendlyID, "weapon_heatgun");
  EXPECT_EQ(gun.ID, "cat-weapon_heatgun");
  EXPECT_EQ(gun.Title.Neutral, "Title of weapon_heatgun");
  EXPECT_EQ(gun.Description.Neutral, "About it");
  EXPECT_FLOAT_EQ(gun.Damage, 12.0f);
  EXPECT_FLOAT_EQ(gun.CoolDownTime, 0.4f);
  EXPECT_EQ(gun.AmmoType, AmmoType::Small_bore);
  EXPECT_FLOAT_EQ(gun.MaxMagBullets, 6.0f);
  EXPECT_FLOAT_EQ(gun.WeaponRange, 0.0f) << "absent members read as zero";
  EXPECT_FLOAT_EQ(gun.ReloadTime, 0.0f);
  EXPECT_FALSE(gun.Effects.has_value());
  EXPECT_FALSE(gun.AreDataTheSame(item)) << "without effects a weapon never compares equal";

  const auto withEffects = Catalog("Weapon", "weapon_heatgun", R"(["Projectile"])",
                                   R"({"Damage":12,"CoolDownTime":0.4,"AmmoType":1,"MaxMagBullets":6,"Effects":{"Burn":0.25,"9":0.5}})");
  gun.FillData(withEffects);
  EXPECT_EQ(gun.Effects->at(StatusEffectType::Burn), 0.25f);
  EXPECT_EQ(gun.Effects->at(StatusEffectType::Restart), 0.5f);
  EXPECT_TRUE(gun.AreDataTheSame(withEffects));
  EXPECT_FALSE(gun.AreDataTheSame(Catalog("Weapon", "weapon_heatgun", R"(["Melee"])",
                                          R"({"Damage":12,"CoolDownTime":0.4,"AmmoType":1,"MaxMagBullets":6,"Effects":{"Burn":0.25,"9":0.5}})")))
      << "a weapon compares the kind its tags give";
}

TEST_F(ItemDefinitions, AWeaponWithoutEffectsInTheCatalogKeepsItsOwn) {
  ProjectileItem gun;
  gun.Effects = std::map<StatusEffectType, float>{{StatusEffectType::Poison, 0.3f}};
  gun.FillData(Catalog("Weapon", "weapon_poisongun", R"(["Projectile"])", R"({"Damage":20})"));
  ASSERT_TRUE(gun.Effects.has_value());
  EXPECT_EQ(gun.Effects->at(StatusEffectType::Poison), 0.3f);
}

TEST_F(ItemDefinitions, ThrowableColoursCompareAsUpperCaseText) {
  ThrowableItem web;
  EXPECT_FLOAT_EQ(web.Damage, 50.0f);
  EXPECT_FLOAT_EQ(web.CatchChance, 0.5f);
  EXPECT_EQ(web.buttonColor, glm::vec4(1, 1, 1, 1));
  web.ThrowableType = ThrowableType::Explosive;
  const std::string stats = R"("Effects":{},"CatchChance":0.7,"ScaleFactor":0.05,"MinShootPower":6,"ClampMin":-10,"ClampMax":10)";
  const auto lower = Catalog("Weapon", "weapon_explosive", R"(["Throwable"])", "{" + stats + R"(,"HexColor":"#1a2b3c"})");
  web.FillData(lower);
  EXPECT_FLOAT_EQ(web.buttonColor.r, 0x1a / 255.0f);
  EXPECT_FLOAT_EQ(web.buttonColor.b, 0x3c / 255.0f);
  EXPECT_FLOAT_EQ(web.CatchChance, 0.7f);
  EXPECT_EQ(web.ThrowableType, ThrowableType::Explosive) << "never taken from the catalog";
  EXPECT_FALSE(web.AreDataTheSame(lower)) << "lower-case digits never compare equal";
  EXPECT_TRUE(web.AreDataTheSame(Catalog("Weapon", "weapon_explosive", R"(["Throwable"])",
                                         "{" + stats + R"(,"HexColor":"#1A2B3C"})")));

  log.Clear();
  web.FillData(Catalog("Weapon", "weapon_explosive", R"(["Throwable"])", "{" + stats + R"(,"HexColor":"blue"})"));
  EXPECT_FLOAT_EQ(web.buttonColor.g, 0x2b / 255.0f) << "an unreadable colour keeps the one the button had";
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
}

TEST_F(ItemDefinitions, GameItemsReadTheCommonAndTheirOwnMembersFromOneObject) {
  OutfitItem helmet;
  const auto item = Catalog("Item", "outfit_helmet", R"(["Outfit"])",
                            R"({"drop_rate":3,"type":"armour","Rarity":2,"defense":5.5,"MaxDurability":40,"BaseType":6})");
  helmet.FillData(item);
  EXPECT_EQ(helmet.ItemType(), InventoryItemType::Outfit);
  EXPECT_EQ(helmet.DropRate, 3);
  EXPECT_EQ(helmet.Type, "armour");
  EXPECT_EQ(helmet.InventoryItemRarity, InventoryItemRarity::Rare);
  EXPECT_FLOAT_EQ(helmet.DefenseAmount, 5.5f);
  EXPECT_EQ(helmet.OutfitType, OutfitType::Head);
  EXPECT_TRUE(helmet.AreDataTheSame(item));
  IDurable& durable = helmet;
  durable.SetMaxDurability(10);
  EXPECT_FLOAT_EQ(durable.GetMaxDurability(), 10.0f);
  EXPECT_FALSE(helmet.AreDataTheSame(item));

  PotionItem potion;
  const auto potionItem = Catalog("Item", "item_large_potion", R"(["Potion"])", R"({"HealAmount":40,"Rarity":1})");
  potion.FillData(potionItem);
  EXPECT_EQ(potion.HealAmount, 40);
  EXPECT_TRUE(potion.AreDataTheSame(potionItem));
}

TEST_F(ItemDefinitions, OnlyTheComparedMembersCount) {
  AmmoItem ammo;
  ammo.FillData(Catalog("Ammo", "ammo_tank", R"(["Ammo"])", R"({"AmmoType":4})"));
  EXPECT_EQ(ammo.AmmoType, AmmoType::Tank);
  EXPECT_EQ(ammo.InventoryItemType, InventoryItemType::Ammo);
  EXPECT_TRUE(ammo.AreDataTheSame(Catalog("Ammo", "ammo_tank", R"(["Resource"])", R"({"AmmoType":4})")))
      << "ammunition does not compare the kind its tags give";
  EXPECT_FALSE(ammo.AreDataTheSame(Catalog("Ammo", "ammo_tank", R"(["Ammo"])", R"({"AmmoType":3})")));
  EXPECT_FALSE(ammo.AreDataTheSame(Catalog("Weapon", "ammo_tank", R"(["Ammo"])", R"({"AmmoType":4})")));

  ShieldItem shield;
  const auto item = Catalog("Shield", "shield_basic", R"(["Shield"])",
                            R"({"BasicDamageType":1,"MaxDurability":80,"MitigationValues":[{"DamageType":1,"Mitigation":0.5},{"DamageType":2,"Mitigation":0.1}]})");
  shield.FillData(item);
  EXPECT_EQ(shield.ShieldType(), InventoryItemType::Shield);
  ASSERT_EQ(shield.MitigationValues.size(), 2u);
  EXPECT_FLOAT_EQ(shield.MitigationValues[1].Mitigation, 0.1f);
  EXPECT_TRUE(shield.AreDataTheSame(item));
  shield.MitigationValues.pop_back();
  EXPECT_FALSE(shield.AreDataTheSame(item)) << "mitigation lists of another length";
}

TEST_F(ItemDefinitions, UnreadableDisplayPropertiesLeaveTheDefinitionAsItWas) {
  ProjectileItem gun;
  gun.FriendlyID = "weapon_heatgun";
  const auto broken = Catalog("Weapon", "weapon_other", R"(["Projectile"])", R"({"Damage":12,"ReloadTime":"slow"})");
  EXPECT_FALSE(gun.AreDataTheSame(broken));
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0) << "comparing does not log";
  gun.FillData(broken);
  EXPECT_EQ(gun.FriendlyID, "weapon_heatgun");
  EXPECT_FLOAT_EQ(gun.Damage, 50.0f) << "not half refreshed";
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.ContainsPart("[Json] Cannot read the display properties of weapon_other: \"ReloadTime\" must be a number"));
}

// A content folder of its own for the asset tests.
class ItemDefinitionAssetsTest : public EngineTest {
 protected:
  ItemDefinitionAssetsTest()
      : _previousRoot(engine::Assets::Root()),
        _root(std::filesystem::temp_directory_path() / ("orbitsnare-items-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_root);
    engine::Assets::SetRoot(_root.string());
  }
  ~ItemDefinitionAssetsTest() override {
    engine::Assets::SetRoot(_previousRoot);
    std::filesystem::remove_all(_root);
  }
  void Write(const std::string& path, const std::string& text) {
    const auto file = _root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  std::string _previousRoot;
  std::filesystem::path _root;
};

TEST_F(ItemDefinitionAssetsTest, AFolderMakesOnlyItsOwnClassesAndTheSameObjectsAllRun) {
  Write("Items/Weapons/a_web", R"({"Class":"ThrowableItem","FriendlyID":"weapon_web_normal","CatalogItemType":2,
                                   "ThrowableType":0,"Effects":{"Sleep":0.2},"Title":{"Neutral":"Web"},"buttonColor":"#FF000080"})");
  Write("Items/Weapons/b_shield", R"({"Class":"ShieldItem","FriendlyID":"shield_basic"})");
  Write("Items/Weapons/c_unknown", R"({"Class":"System.Diagnostics.Process","FriendlyID":"x"})");
  Write("Items/Weapons/d_bad", R"({"Class":"MeleeItem","FriendlyID":"weapon_sword","SwingTime":"fast"})");
  Write("Items/Weapons/e_gun", R"({"Class":"ProjectileItem","FriendlyID":"weapon_heatgun","AmmoType":2,"MaxMagBullets":8})");

  const auto first = ItemDefinitionAssets::LoadFolder("Items/Weapons", CatalogItemType::Weapon);
  ASSERT_EQ(first.size(), 2u);
  const auto* web = dynamic_cast<ThrowableItem*>(first[0].get());
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->FriendlyID, "weapon_web_normal");
  EXPECT_EQ(web->Title.Neutral, "Web");
  EXPECT_EQ(web->Effects->at(StatusEffectType::Sleep), 0.2f);
  EXPECT_FLOAT_EQ(web->buttonColor.a, 128 / 255.0f);
  EXPECT_FLOAT_EQ(web->CatchChance, 0.5f) << "members the asset leaves out keep the class defaults";
  const auto* gun = dynamic_cast<ProjectileItem*>(first[1].get());
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->AmmoType, AmmoType::Large_bore);
  EXPECT_TRUE(log.ContainsPart("\"ShieldItem\" is no class of the Weapon definitions"));
  EXPECT_TRUE(log.ContainsPart("\"System.Diagnostics.Process\" is no class of the Weapon definitions"));
  EXPECT_TRUE(log.ContainsPart("[Json] Cannot read item definition Items/Weapons/d_bad: \"SwingTime\" must be a number"));

  first[1]->FriendlyID = "refreshed";
  const auto second = ItemDefinitionAssets::LoadFolder("Items/Weapons", CatalogItemType::Weapon);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0], first[0]);
  EXPECT_EQ(second[1]->FriendlyID, "refreshed") << "what was refreshed stays for the run";
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 3) << "a broken asset is told about once per run";

  Write("Items/Shields/basic", R"({"Class":"ShieldItem","FriendlyID":"shield_basic","MaxDurability":60})");
  const auto shields = ItemDefinitionAssets::LoadFolder("Items/Shields", CatalogItemType::Shield);
  ASSERT_EQ(shields.size(), 1u);
  EXPECT_FLOAT_EQ(dynamic_cast<ShieldItem&>(*shields[0]).MaxDurability, 60.0f);
  EXPECT_TRUE(ItemDefinitionAssets::LoadFolder("Items/Bundles", CatalogItemType::Bundle).empty());
}

}  // namespace
