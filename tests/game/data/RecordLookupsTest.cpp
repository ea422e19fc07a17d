// The few operations the records offer: lookups by friendly ID, the tutorial equipment check,
// in-place updates and the fitness counters.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Player/FitnessData.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Utils/PlayFabUtils.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;

class RecordLookups : public EngineTest {};

std::shared_ptr<ItemInstanceProperty> Instance(int id) {
  auto property = std::make_shared<ItemInstanceProperty>();
  property->InstanceID = id;
  return property;
}

TEST_F(RecordLookups, FirstRecordIdOrZeroWithTheReason) {
  PlayerInventoryInstances instances;
  instances.Items = std::vector<InventoryItemProperties>{
      {"weapon_heatgun", std::vector<std::shared_ptr<ItemInstanceProperty>>{Instance(7), Instance(9)}},
      {"weapon_heatgun", std::vector<std::shared_ptr<ItemInstanceProperty>>{Instance(11)}},
      {"weapon_poisongun", std::vector<std::shared_ptr<ItemInstanceProperty>>{}},
      {"weapon_explosive", std::nullopt},
      {"weapon_web_normal", std::vector<std::shared_ptr<ItemInstanceProperty>>{nullptr}},
  };
  struct Case {
    std::string friendlyId;
    int id;
    engine::LogLevel level;
    std::string line;
  };
  const std::vector<Case> cases{
      {"weapon_heatgun", 7, engine::LogLevel::Info, "[Inventory Instance] Got FirstRecord Instance ID for weapon_heatgun (7)"},
      {"  ", 0, engine::LogLevel::Error, "[Inventory Instance] the friendly ID is emtpy"},
      {"", 0, engine::LogLevel::Error, "[Inventory Instance] the friendly ID is emtpy"},
      {"ammo_tank", 0, engine::LogLevel::Error, "[Inventory Instance] Couldnt Get any ItemRecord from with ID ammo_tank"},
      {"weapon_poisongun", 0, engine::LogLevel::Error, "[Inventory Instance] Exception happened: the instance list is empty"},
      {"weapon_explosive", 0, engine::LogLevel::Error, "[Inventory Instance] Exception happened: the instance list is missing"},
      {"weapon_web_normal", 0, engine::LogLevel::Error,
       "[Inventory Instance] there were not item instances for ID weapon_web_normal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.friendlyId);
    log.Clear();
    EXPECT_EQ(GetFirstRecordID(instances, c.friendlyId), c.id);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, c.level);
    EXPECT_EQ(log.Entries()[0].text, c.line);
  }
  EXPECT_EQ(instances.GetItemRecord("weapon_heatgun"), &instances.Items->at(0)) << "the first record of the kind";
  EXPECT_EQ(PlayerInventoryInstances{}.GetItemRecord("weapon_heatgun"), nullptr);
}

TEST_F(RecordLookups, TutorialEquipmentNeedsFullGroupsAndMoreThanOneItem) {
  auto group = [](int maxAmount, int count) {
    std::vector<EquippedItemData> items;
    for (int i = 0; i < count; ++i) items.emplace_back("item_" + std::to_string(i), i);
    return EquippedItemType(maxAmount, items);
  };
  EquippedItemTypes equipped;
  equipped.EquippedWeapons = group(2, 2);
  equipped.EquippedShields = group(1, 1);
  equipped.EquippedItems = group(3, 1);
  EXPECT_FALSE(equipped.IsEquippedForTutorial()) << "one item is not enough";
  equipped.EquippedItems = group(3, 2);
  EXPECT_TRUE(equipped.IsEquippedForTutorial());
  equipped.EquippedWeapons = group(2, 1);
  EXPECT_FALSE(equipped.IsEquippedForTutorial()) << "a weapon slot is empty";
  equipped.EquippedWeapons = EquippedItemType(2, std::nullopt);
  EXPECT_FALSE(equipped.IsEquippedForTutorial()) << "a group without a list";
  equipped.EquippedWeapons.reset();
  EXPECT_FALSE(equipped.IsEquippedForTutorial()) << "a missing group";

  const EquippedItemType weapons(2, std::vector<EquippedItemData>{{"weapon_heatgun", 4}});
  EXPECT_TRUE(weapons.HasEquipped("weapon_heatgun")) << "any instance number";
  EXPECT_FALSE(weapons.HasEquipped("weapon_poisongun"));
  EXPECT_FALSE(EquippedItemType().HasEquipped("weapon_heatgun"));
}

TEST_F(RecordLookups, StackUpdatesReplaceInPlaceAndNeverAdd) {
  PlayerInventorySizes sizes(std::nullopt, std::vector<StackableItemSpaceSize>{
                                               {"ammo_special", 3, 99, true, false, {}},
                                               {"ammo_special", 1, 5, false, false, {}},
                                           });
  StackableItemSpaceSize favourite("ammo_special", 3, 99, true, true, {});
  sizes.UpdateStackableItemSpaceSize(favourite);
  EXPECT_TRUE(sizes.StackablesSpaces->at(0).Favourite);
  EXPECT_FALSE(sizes.StackablesSpaces->at(1).Favourite) << "only the first entry of the kind";
  sizes.UpdateStackableItemSpaceSize({"ammo_tank", 1, 1, false, true, {}});
  EXPECT_EQ(sizes.StackablesSpaces->size(), 2u);
  EXPECT_EQ(sizes.GetStackableItemSpaceSize("ammo_tank"), nullptr);
  EXPECT_EQ(PlayerInventorySizes{}.GetStackableItemSpaceSize("ammo_special"), nullptr);
}

TEST_F(RecordLookups, FitnessCountsAddUpAndTellTheListeners) {
  FitnessData fitness(2000, 100, 50.0f, 5.0f, 900, 30, std::vector<int>{1, 0}, std::nullopt, true, true);
  int raises = 0;
  const auto id = DataEvents::OnFitnessDataChanged().Connect([&](const FitnessData& changed) {
    ++raises;
    EXPECT_EQ(&changed, &fitness);
  });
  fitness.UpdateFitnessData(10, 7, 0.25f);
  DataEvents::OnFitnessDataChanged().Disconnect(id);
  EXPECT_EQ(raises, 1);
  EXPECT_EQ(fitness.StepsToday, 110);
  EXPECT_EQ(fitness.StepsTotal, 2010);
  EXPECT_EQ(fitness.DistanceToday, 37);
  EXPECT_EQ(fitness.DistanceTotal, 907);
  EXPECT_FLOAT_EQ(fitness.CaloriesBurnedToday, 5.25f);
  EXPECT_FLOAT_EQ(fitness.CaloriesBurnedTotal, 50.25f);

  fitness.UpdateMilestones(true, false);
  EXPECT_TRUE(fitness.Milestone1TodaySet);
  EXPECT_FALSE(fitness.Milestone2TodaySet);
  EXPECT_EQ(fitness.ToString(),
            "FitnessData:StepsTotal: 2010, StepsToday: 110, CaloriesBurnedTotal: 50.25, CaloriesBurnedToday: 5.25, "
            "DistanceTotal: 907, DistanceToday: 37, WeeklyMilestones1: 1,0, WeeklyMilestones2: , "
            "Milestone1TodayReceived: True, Milestone2TodayReceived: False, ");
}

TEST_F(RecordLookups, CatalogFieldReaders) {
  const std::vector<CatalogAlternateId> ids{{"Sku", "sku-1"}, {"FriendlyId", "weapon_heatgun"}, {"FriendlyId", "later"}};
  EXPECT_EQ(PlayFabUtils::GetFriendlyIDFromCatalogAlternateIDs(ids), "weapon_heatgun");
  EXPECT_EQ(PlayFabUtils::GetFriendlyIDFromCatalogAlternateIDs(std::vector<CatalogAlternateId>{{"Sku", "x"}}), std::nullopt);
  EXPECT_EQ(PlayFabUtils::GetFriendlyIDFromCatalogAlternateIDs(std::nullopt), std::nullopt);

  EXPECT_EQ(PlayFabUtils::GetItemTypeFromContentType("Weapon"), CatalogItemType::Weapon);
  EXPECT_EQ(PlayFabUtils::GetItemTypeFromContentType("weapon"), CatalogItemType::None);
  EXPECT_TRUE(log.Contains("[Catalog item parsing] Trying to parse item item type weapon, but there was a problem: "
                           "Requested value 'weapon' was not found."));

  struct TagCase {
    std::vector<std::string> tags;
    InventoryItemType type;
  };
  for (const auto& c : std::vector<TagCase>{{{"Throwable", "Projectile"}, InventoryItemType::Projectile},
                                            {{"Ammo", "Potion"}, InventoryItemType::Potion},
                                            {{"rare", "AreaOfEffect"}, InventoryItemType::AreaOfEffect}})
    EXPECT_EQ(PlayFabUtils::GetInventoryItemTypeFromTags(c.tags, "x"), c.type) << "the kinds' order wins, not the tags'";
  log.Clear();
  EXPECT_EQ(PlayFabUtils::GetInventoryItemTypeFromTags(std::vector<std::string>{"projectile"}, "weapon_x"),
            InventoryItemType::None);
  EXPECT_TRUE(log.Contains("[Catalog item parsing] Trying to parse item type  in weapon_x item, nothing found!"));

  for (auto type : {InventoryItemType::Throwable, InventoryItemType::Potion, InventoryItemType::Resource, InventoryItemType::Ammo})
    EXPECT_TRUE(PlayFabUtils::IsItemStackable(type));
  for (auto type : {InventoryItemType::None, InventoryItemType::Projectile, InventoryItemType::Chargeable,
                    InventoryItemType::Melee, InventoryItemType::Shield, InventoryItemType::Outfit,
                    InventoryItemType::AreaOfEffect})
    EXPECT_FALSE(PlayFabUtils::IsItemStackable(type));
}

}  // namespace
