// The equip manager: pre-fight replacement and appending at a slot index, the normal rotation with
// its one counter for every group, and the equipped marks.
#include <string>
#include <vector>

#include "InventoryScreenTestItems.h"
#include "Scripts/Manager/EquipManager.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"

namespace {

using game::EquippedItemData;
using game::EquippedItemType;

class EquipManagerTest : public InventoryScreenTestItems {
 protected:
  EquipManagerTest() {
    gun = Define<game::ProjectileItem>("weapon_gun", game::CatalogItemType::Weapon, game::InventoryItemType::Projectile);
    shield = Define<game::ShieldItem>("shield_basic", game::CatalogItemType::Shield, game::InventoryItemType::Shield);
    potion = Define<game::PotionItem>("item_potion", game::CatalogItemType::Item, game::InventoryItemType::Potion);
    for (int id = 1; id <= 6; ++id) guns.push_back(Own(gun, id));
    shields.push_back(Own(shield, 20));
    shields.push_back(Own(shield, 21));
    potions = OwnStack(potion, 3);
    manager = engine::GameObject::Create("EquipManager")->AddComponent<game::EquipManager>();
  }
  // Weapons hold the given gun instances; shields one slot.
  void Equipment(int weaponSlots, const std::vector<int>& weaponIds, const std::vector<int>& shieldIds = {}) {
    game::EquippedItemTypes equipment;
    std::vector<EquippedItemData> weapons;
    for (int id : weaponIds) weapons.emplace_back("weapon_gun", id);
    std::vector<EquippedItemData> shieldList;
    for (int id : shieldIds) shieldList.emplace_back("shield_basic", id);
    equipment.EquippedWeapons = EquippedItemType(weaponSlots, weapons);
    equipment.EquippedShields = EquippedItemType(1, shieldList);
    equipment.EquippedItems = EquippedItemType(2, std::vector<EquippedItemData>{});
    equipment.EquippedOutfits = EquippedItemType(1, std::vector<EquippedItemData>{});
    Player().SetEquippedItems(equipment);
  }
  static std::vector<int> Ids(const std::optional<EquippedItemType>& group) {
    std::vector<int> ids;
    for (const auto& entry : *group->EquippedItemData) ids.push_back(entry.InstanceId);
    return ids;
  }
  std::vector<int> Weapons() const { return Ids(Player().EquippedItems()->EquippedWeapons); }
  std::vector<int> MarkedGuns() const {
    std::vector<int> ids;
    for (const auto& entry : guns)
      if (entry->IsEquipped) ids.push_back(entry->InstanceId);
    return ids;
  }
  // Through the event, as an item information screen raises it.
  int Equip(const Entry& entry, std::optional<int> slot = std::nullopt) {
    int calls = 0;
    game::GameplayEvents::OnItemEquippedInvoke(*entry, slot, [&calls] { ++calls; });
    return calls;
  }
  // The screen raises OnInventoryOpened as it opens.
  void Open() { ASSERT_TRUE(game::InventoryScreen::ShowInventory()); }

  std::shared_ptr<game::ProjectileItem> gun;
  std::shared_ptr<game::ShieldItem> shield;
  std::shared_ptr<game::PotionItem> potion;
  std::vector<Entry> guns;
  std::vector<Entry> shields;
  Entry potions;
  engine::Ref<game::EquipManager> manager;
};

struct PreFightCase {
  std::string name;
  int slots;
  std::vector<int> before;
  int gunToEquip;  // instance ID
  int slot;
  std::vector<int> after;
  bool heard;  // the callback reports an equip
};

void PrintTo(const PreFightCase& c, std::ostream* os) { *os << c.name; }

class EquipManagerPreFight : public EquipManagerTest, public ::testing::WithParamInterface<PreFightCase> {};

TEST_P(EquipManagerPreFight, PutsTheItemAtTheSlotOrAppendsWithinTheSlots) {
  const auto& c = GetParam();
  Equipment(c.slots, c.before);
  Open();
  EXPECT_EQ(Equip(guns[static_cast<std::size_t>(c.gunToEquip - 1)], c.slot), c.heard ? 1 : 0);
  EXPECT_EQ(Weapons(), c.after);
  EXPECT_EQ(MarkedGuns(), [&] {
    auto sorted = c.after;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }()) << "exactly the listed guns are marked";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EquipManagerPreFight,
    ::testing::Values(PreFightCase{"ReplacesSlot0", 3, {1, 2}, 3, 0, {3, 2}, true},
                      PreFightCase{"ReplacesTheLastSlot", 3, {1, 2}, 3, 1, {1, 3}, true},
                      PreFightCase{"AppendsAtTheEndForAnIndexPastIt", 3, {1}, 3, 2, {1, 3}, true},
                      PreFightCase{"AppendsNothingToAFullGroup", 2, {1, 2}, 3, 5, {1, 2}, false},
                      PreFightCase{"NeverListsAnInstanceTwice", 3, {1}, 1, 1, {1}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(EquipManagerTest, NormalEquipsFillThenRotateWithOneCounterForEveryGroup) {
  Equipment(3, {1});
  Equip(guns[1]);
  EXPECT_EQ(Weapons(), (std::vector<int>{1, 2}));
  EXPECT_EQ(manager->LastEquippedSlot(), 2);
  Equip(guns[2]);
  EXPECT_EQ(Weapons(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(manager->LastEquippedSlot(), 0);
  Equip(guns[3]);
  EXPECT_EQ(Weapons(), (std::vector<int>{4, 2, 3})) << "full: the slot of the counter is replaced";
  EXPECT_FALSE(guns[0]->IsEquipped);
  Equip(guns[4]);
  EXPECT_EQ(Weapons(), (std::vector<int>{4, 5, 3}));
  EXPECT_EQ(manager->LastEquippedSlot(), 2);

  // The counter at 2 is past the one shield slot: it starts again at 0 and replaces the shield.
  Player().EquippedItems()->EquippedShields = EquippedItemType(1, std::vector<EquippedItemData>{{"shield_basic", 20}});
  shields[0]->IsEquipped = true;
  Equip(shields[1]);
  EXPECT_EQ(Ids(Player().EquippedItems()->EquippedShields), std::vector<int>{21});
  EXPECT_FALSE(shields[0]->IsEquipped);
  EXPECT_TRUE(shields[1]->IsEquipped);
  EXPECT_EQ(manager->LastEquippedSlot(), 0);
}

TEST_F(EquipManagerTest, AnEmptyGroupOfTwoFillsBothSlotsThenReplacesThemInTurn) {
  Equipment(2, {});
  for (int i = 0; i < 4; ++i) Equip(guns[static_cast<std::size_t>(i)]);
  EXPECT_EQ(Weapons(), (std::vector<int>{3, 4}));
  EXPECT_EQ(MarkedGuns(), (std::vector<int>{3, 4}));
}

TEST_F(EquipManagerTest, OpeningTheInventoryMarksEveryListedItemStacksIncluded) {
  Equipment(3, {2, 5}, {21});
  Player().EquippedItems()->EquippedItems->EquippedItemData->emplace_back("item_potion", 0);
  Open();
  EXPECT_EQ(MarkedGuns(), (std::vector<int>{2, 5}));
  EXPECT_TRUE(shields[1]->IsEquipped);
  EXPECT_FALSE(shields[0]->IsEquipped);
  EXPECT_TRUE(potions->IsEquipped) << "a stack is listed with instance ID 0";
}

TEST_F(EquipManagerTest, AnItemWithoutAGroupIsNotEquippedAndTheCallbackIsNotHeard) {
  Equipment(3, {});
  auto ammo = Define<game::ItemBase>("ammo_tank", game::CatalogItemType::Ammo, game::InventoryItemType::Ammo);
  EXPECT_EQ(Equip(OwnStack(ammo, 10)), 0);
  EXPECT_TRUE(log.ContainsPart("[EquipManager] No equipment slot takes ammo_tank"));
}

TEST_F(EquipManagerTest, ADisabledManagerHearsNoEquip) {
  Equipment(3, {});
  manager->gameObject().SetActive(false);
  EXPECT_EQ(Equip(guns[0]), 0);
  EXPECT_TRUE(Weapons().empty());
}

}  // namespace
