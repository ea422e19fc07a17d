// Round trips of the item, equipment, instance, size and alien records.
#include <chrono>
#include <memory>

#include "JsonCases.h"
#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Aliens/AlienTitleData.h"
#include "Scripts/Core/Data/Aliens/EncounteredAlien.h"
#include "Scripts/Core/Data/Inventory/CatalogItem.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Inventory/RemoveItemFromInventoryResponse.h"
#include "protocol/DateTime.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;

class InventoryRecordsJson : public EngineTest {};

engine::UtcTime Time(const char* text) { return *protocol::ParseIsoDateTime(text); }

TEST_F(InventoryRecordsJson, ItemReferencesAndRewards) {
  CheckRoundTrips<ItemInfo>({
      {"an instance item",
       R"({"Stackable":false,"Amount":2,"Id":{"Type":"FriendlyId","Value":"weapon_poisongun"},"UniqueId":"cat-7","InstancesIds":[7,9]})",
       [](const ItemInfo& i) {
         EXPECT_FALSE(i.Stackable);
         EXPECT_EQ(i.Amount, 2);
         EXPECT_EQ(i.Id.Type, "FriendlyId");
         EXPECT_EQ(i.Id.Value, "weapon_poisongun");
         EXPECT_EQ(i.UniqueId, "cat-7");
         EXPECT_EQ(i.InstancesIds, (std::vector<int>{7, 9}));
       }},
      {"without an ID the friendly-ID type is kept", R"({"Stackable":true,"Amount":5})",
       [](const ItemInfo& i) {
         EXPECT_EQ(i.Id.Type, "FriendlyId");
         EXPECT_EQ(i.Id.Value, "");
         EXPECT_FALSE(i.InstancesIds.has_value());
       },
       R"({"Stackable":true,"Amount":5,"Id":{"Type":"FriendlyId","Value":""},"UniqueId":"","InstancesIds":null})"},
  });
  const ItemInfo a(false, 1, "item_large_potion", "cat-1", std::vector<int>{1});
  const ItemInfo b(true, 1, "item_large_potion", "cat-2", std::nullopt);
  EXPECT_EQ(a, b) << "the catalog ID and the instance IDs do not take part";
  EXPECT_EQ(std::hash<ItemInfo>{}(a), std::hash<ItemInfo>{}(b));
  EXPECT_NE(a, ItemInfo(false, 2, "item_large_potion", "cat-1", std::nullopt));

  CheckRoundTrips<InventoryItemReward>({
      {"obtained and shown", R"({"ObtainedItems":[],"ShownItems":[{"Stackable":true,"Amount":1,"Id":{"Type":"FriendlyId","Value":"ammo_tank"},"UniqueId":"","InstancesIds":null}]})",
       [](const InventoryItemReward& r) {
         EXPECT_TRUE(r.ObtainedItems->empty());
         EXPECT_EQ(r.ShownItems->at(0).Id.Value, "ammo_tank");
       }},
  });
}

TEST_F(InventoryRecordsJson, InstancesCarryTheirClassAsTypeFirst) {
  CheckRoundTrips<PlayerInventoryInstances>({
      {"both classes, an element without a class and a null element",
       R"({"Items":[{"FriendlyId":"weapon_heatgun","Instances":[
            {"$type":"ChargeableInstanceProperty","InstanceID":4,"Durability":80.5,"NewInstance":true,"Favourite":false,
             "TimeObtained":"2026-12-31T08:00:00Z","TimeEnd":"2027-01-01T00:05:00+01:00","ChargePoints":12.5},
            {"InstanceID":5,"Durability":10,"NewInstance":false,"Favourite":true,"TimeObtained":"2026-12-30T08:00:00Z"},
            null]}]})",
       [](const PlayerInventoryInstances& p) {
         const auto& instances = *p.Items->at(0).Instances;
         ASSERT_EQ(instances.size(), 3u);
         const auto* charge = AsChargeable(instances[0].get());
         ASSERT_NE(charge, nullptr);
         EXPECT_EQ(charge->InstanceID, 4);
         EXPECT_FLOAT_EQ(charge->Durability, 80.5f);
         EXPECT_TRUE(charge->NewInstance);
         EXPECT_EQ(charge->TimeEnd, Time("2026-12-31T23:05:00Z"));
         EXPECT_FLOAT_EQ(charge->ChargePoints, 12.5f);
         EXPECT_EQ(AsChargeable(instances[1].get()), nullptr);
         EXPECT_EQ(instances[1]->ClassName(), "ItemInstanceProperty");
         EXPECT_TRUE(instances[1]->Favourite);
         EXPECT_EQ(instances[2], nullptr);
       },
       R"({"Items":[{"FriendlyId":"weapon_heatgun","Instances":[
            {"$type":"ChargeableInstanceProperty","InstanceID":4,"Durability":80.5,"NewInstance":true,"Favourite":false,
             "TimeObtained":"2026-12-31T08:00:00.0000000Z","TimeEnd":"2026-12-31T23:05:00.0000000Z","ChargePoints":12.5},
            {"$type":"ItemInstanceProperty","InstanceID":5,"Durability":10,"NewInstance":false,"Favourite":true,
             "TimeObtained":"2026-12-30T08:00:00.0000000Z"},
            null]}]})"},
  });
  auto property = std::make_shared<ChargeableInstanceProperty>();
  const std::string text = ToJsonText(std::shared_ptr<ItemInstanceProperty>(property));
  EXPECT_EQ(text.rfind(R"({"$type":"ChargeableInstanceProperty",)", 0), 0u) << text;
}

TEST_F(InventoryRecordsJson, EquipmentAndSizes) {
  CheckRoundTrips<EquippedItemTypes>({
      {"two groups", R"({"EquippedWeapons":{"MaxAmount":2,"EquippedItemData":[{"FriendlyId":"weapon_heatgun","InstanceId":4}]},
                        "EquippedItems":{"MaxAmount":3,"EquippedItemData":[]},"EquippedShields":null,"EquippedOutfits":null})",
       [](const EquippedItemTypes& e) {
         EXPECT_EQ(e.EquippedWeapons->MaxAmount, 2);
         EXPECT_EQ(e.EquippedWeapons->EquippedItemData->at(0).InstanceId, 4);
         EXPECT_FALSE(e.EquippedShields.has_value());
       }},
  });
  CheckRoundTrips<PlayerInventorySizes>({
      {"type limits and stacks",
       R"({"InventoryTypeSizes":[{"ItemType":9,"Slots":{"Min":0,"Max":4},"Spaces":null}],
           "StackablesSpaces":[{"FriendlyId":"ammo_special","Space":{"Min":30,"Max":99},"NewItem":true,"Favourite":false,
                                "TimeObtained":"2027-01-01T00:00:00.0000000Z"}]})",
       [](const PlayerInventorySizes& s) {
         EXPECT_EQ(s.InventoryTypeSizes->at(0).ItemType, InventoryItemType::Ammo);
         EXPECT_EQ(s.InventoryTypeSizes->at(0).Slots->Max, 4);
         const auto* stack = s.GetStackableItemSpaceSize("ammo_special");
         ASSERT_NE(stack, nullptr);
         EXPECT_EQ(stack->Space.Min, 30);
         EXPECT_EQ(stack->Space.Max, 99);
         EXPECT_TRUE(stack->NewItem);
       }},
  });
  CheckRoundTrips<RemoveItemFromInventoryResponse>({
      {"only a save time", R"({"SaveTime":"2027-01-01T00:00:01.5000000Z"})",
       [](const RemoveItemFromInventoryResponse& r) {
         EXPECT_FALSE(r.InventoryInstances.has_value());
         EXPECT_EQ(r.SaveTime, Time("2027-01-01T00:00:01.5Z"));
       },
       R"({"EquippedItems":null,"InventoryInstances":null,"InventorySizes":null,"SaveTime":"2027-01-01T00:00:01.5000000Z"})"},
  });
}

TEST_F(InventoryRecordsJson, AlienRecords) {
  CheckRoundTrips<AlienScalingSlice>({
      {"a partial slice reads the rest as 1", R"({"HP":2})",
       [](const AlienScalingSlice& s) {
         EXPECT_FLOAT_EQ(s.HP, 2.0f);
         EXPECT_FLOAT_EQ(s.Defense, 1.0f);
         EXPECT_FLOAT_EQ(s.DPH, 1.0f);
         EXPECT_FLOAT_EQ(s.AttackAccuracy, 1.0f);
         EXPECT_FLOAT_EQ(s.AttackFrequency, 1.0f);
       },
       R"({"HP":2,"Defense":1,"DPH":1,"AttackAccuracy":1,"AttackFrequency":1})"},
      {"a null multiplier is 1 too", R"({"dph":null,"defense":0.5})",
       [](const AlienScalingSlice& s) {
         EXPECT_FLOAT_EQ(s.DPH, 1.0f);
         EXPECT_FLOAT_EQ(s.Defense, 0.5f);
       },
       R"({"HP":1,"Defense":0.5,"DPH":1,"AttackAccuracy":1,"AttackFrequency":1})"},
  });
  CheckRoundTrips<std::vector<AlienInstance>>({
      {"caught aliens; a missing slice is none, a slice without members is all ones",
       R"([{"InstanceId":-9999,"FriendlyId":"alien_tutorial_gotgaari"},{"InstanceId":2,"FriendlyId":"alien_cthulhu","ScalingValues":{}}])",
       [](const std::vector<AlienInstance>& a) {
         EXPECT_EQ(a[0].InstanceId, -9999);
         EXPECT_FALSE(a[0].ScalingValues.has_value());
         EXPECT_FLOAT_EQ(a[1].ScalingValues->HP, 1.0f);
       },
       R"([{"InstanceId":-9999,"FriendlyId":"alien_tutorial_gotgaari","ScalingValues":null},
           {"InstanceId":2,"FriendlyId":"alien_cthulhu","ScalingValues":{"HP":1,"Defense":1,"DPH":1,"AttackAccuracy":1,"AttackFrequency":1}}])"},
  });
  CheckRoundTrips<AlienTitleData>({
      {"one kind",
       R"({"Aliens":[{"FriendlyId":"alien_cthulhu","DisplayName":"Cthulhu","AlienTier":3,"BaseType":10,"SecondaryType":[2,4],
                      "Scaling":2,"Health":900,"Defense":30,"WeakenedAt":0.2,"AbilityIds":["tentacles"]}]})",
       [](const AlienTitleData& t) {
         const auto* alien = t.GetProperties("alien_cthulhu");
         ASSERT_NE(alien, nullptr);
         EXPECT_EQ(alien->BaseType, DamageType::Mind);
         EXPECT_EQ(alien->SecondaryType, (std::vector<DamageType>{DamageType::Dark, DamageType::Water}));
         EXPECT_EQ(alien->Scaling, ScalingType::Mind);
         EXPECT_FLOAT_EQ(alien->WeakenedAt, 0.2f);
         EXPECT_EQ(t.GetProperties("Alien_Cthulhu"), nullptr) << "friendly IDs compare exactly";
       }},
  });
  CheckRoundTrips<EncounteredAlien>({{"counters", R"({"FriendlyId":"alien_cthulhu","CaughtCount":1,"KilledCount":2,"MetCount":4})",
                                      [](const EncounteredAlien& e) { EXPECT_EQ(e.MetCount, 4); }}});
}

TEST_F(InventoryRecordsJson, CatalogItems) {
  CheckRoundTrips<CatalogItem>({
      {"a weapon",
       R"({"Id":"cat-3","ContentType":"Weapon","AlternateIds":[{"Type":"FriendlyId","Value":"weapon_heatgun"}],
           "Title":{"NEUTRAL":"Heat gun","en":"Heat gun EN"},"Description":{},"Tags":["Projectile"],
           "DisplayProperties":{"Damage":12,"Effects":{"Burn":0.3}}})",
       [](const CatalogItem& c) {
         EXPECT_EQ(c.ContentType, "Weapon");
         EXPECT_EQ(c.AlternateIds->at(0).Value, "weapon_heatgun");
         EXPECT_EQ(LocalizedString(c.Title).Neutral, "Heat gun");
         EXPECT_EQ(c.Tags, std::vector<std::string>{"Projectile"});
         EXPECT_EQ(c.DisplayProperties.Value()["Damage"], 12);
       }},
  });
}

TEST(LocalizedStringTest, TheLastNeutralKeyWins) {
  struct Case {
    LocalizedTexts texts;
    std::string neutral;
  };
  const std::vector<Case> cases{
      {{{"en", "English"}, {"NEUTRAL", "Neutral text"}}, "Neutral text"},
      {{{"Neutral", "first"}, {"neutral-old", "later"}}, "later"},
      {{{"xx-nEuTrAl-yy", "any case, anywhere"}}, "any case, anywhere"},
      {{{"en", "English"}}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalizedString(c.texts).Neutral, c.neutral);
}

}  // namespace
