// Closing the inventory: one update through the backend, only when a favourite changed (as the net
// change since opening), an item was equipped or an item was new at opening; the pre-fight equip
// closes the screen and sends the new equipment.
#include "InventoryScreenTestItems.h"
#include "Scripts/Manager/EquipManager.h"
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using T = game::InventoryItemType;

class InventoryCloseUpdateTest : public FunctionsTest, public InventoryItemsMaker {
 protected:
  void SetUp() override {
    FunctionsTest::SetUp();
    ClearInventoryData();
    gun = Define<game::ProjectileItem>("gun", game::CatalogItemType::Weapon, T::Projectile);
    potion = Define<game::PotionItem>("potion", game::CatalogItemType::Item, T::Potion);
    first = Own(gun, 1);
    second = Own(gun, 2);
    potions = OwnStack(potion, 3);
    game::EquippedItemTypes equipment;
    equipment.EquippedWeapons = game::EquippedItemType(2, std::vector<game::EquippedItemData>{{"gun", 1}});
    equipment.EquippedItems = game::EquippedItemType(2, std::vector<game::EquippedItemData>{});
    equipment.EquippedShields = game::EquippedItemType(1, std::vector<game::EquippedItemData>{});
    equipment.EquippedOutfits = game::EquippedItemType(1, std::vector<game::EquippedItemData>{});
    Player().SetEquippedItems(equipment);
    engine::GameObject::Create("EquipManager")->AddComponent<game::EquipManager>();
  }
  // Opens, lets the test change things, closes, and gives the updates the backend received.
  std::size_t OpenAndClose(const std::function<void(game::InventoryScreen&)>& change = {},
                           const std::optional<std::vector<T>>& types = std::nullopt, int slot = 0) {
    auto screen = game::InventoryScreen::ShowInventory(types, slot);
    Frames(1);
    if (change) change(*screen);
    if (screen) screen->Close();
    Frames(2);
    EXPECT_FALSE(engine::FindObjectOfType<game::InventoryScreen>()) << "closing destroys the screen";
    Until([] { return !game::InventoryUpdateSender::Instance()->IsDirty(); });
    Frames(2);
    return Received("OnInventoryUpdated").size();
  }
  static void Mark(const Entry& entry) { entry->ItemInstanceProperty->Favourite = !entry->ItemInstanceProperty->Favourite; }
  std::vector<std::string> FavouritesSent() {
    std::vector<std::string> names;
    const auto sent = Received("OnInventoryUpdated");
    for (const auto& item : sent.back()["FavouriteItemsChanged"])
      names.push_back(item["Id"]["Value"].get<std::string>() +
                      (item["InstancesIds"].is_array() ? "#" + std::to_string(item["InstancesIds"][0].get<int>()) : ""));
    return names;
  }

  std::shared_ptr<game::ProjectileItem> gun;
  std::shared_ptr<game::PotionItem> potion;
  Entry first, second, potions;
};

TEST_F(InventoryCloseUpdateTest, BrowsingAloneSendsNothingAndMarkingBackAndForthIsNoChange) {
  EXPECT_EQ(OpenAndClose(), 0u);
  EXPECT_EQ(OpenAndClose([&](game::InventoryScreen&) {
              Mark(first);
              Mark(first);
            }),
            0u);
}

TEST_F(InventoryCloseUpdateTest, FavouritesAreSentAsTheNetChangePerInstance) {
  ASSERT_EQ(OpenAndClose([&](game::InventoryScreen& screen) {
              Mark(first);
              Mark(second);
              EXPECT_TRUE(screen.DataChanged());
            }),
            1u);
  EXPECT_EQ(FavouritesSent(), (std::vector<std::string>{"gun#1", "gun#2"})) << "two instances of one kind, both sent";

  ASSERT_EQ(OpenAndClose([&](game::InventoryScreen&) {
              Mark(first);  // back off
              Player().InventorySizes()->GetStackableItemSpaceSize("potion")->Favourite = true;
            }),
            2u);
  EXPECT_EQ(FavouritesSent(), (std::vector<std::string>{"gun#1", "potion"}));
}

TEST_F(InventoryCloseUpdateTest, ANewItemAtOpeningIsReportedEvenWithoutOtherChanges) {
  Player().InventorySizes()->GetStackableItemSpaceSize("potion")->NewItem = true;
  EXPECT_EQ(OpenAndClose(), 1u);
  EXPECT_TRUE(Received("OnInventoryUpdated").back()["FavouriteItemsChanged"].empty());
}

TEST_F(InventoryCloseUpdateTest, APreFightEquipClosesTheInventoryAndSendsTheNewEquipment) {
  game::InventoryScreen* seen = nullptr;
  ASSERT_EQ(OpenAndClose(
                [&](game::InventoryScreen& screen) {
                  seen = &screen;
                  screen.EquipItem(*second);
                  EXPECT_TRUE(screen.Properties.Values.EquippedItemsChanged);
                },
                std::vector<T>{T::Chargeable, T::Projectile, T::Melee}, 0),
            1u);
  EXPECT_NE(seen, nullptr);
  const auto sent = Received("OnInventoryUpdated").back()["EquippedItems"]["EquippedWeapons"]["EquippedItemData"];
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["InstanceId"], 2) << "slot 0 now holds the second gun";
  EXPECT_TRUE(second->IsEquipped);
  EXPECT_FALSE(first->IsEquipped);
}

TEST_F(InventoryCloseUpdateTest, AnUpdateThatTimedOutGoesAgainWithTheNextCloseThoughNothingChanged) {
  Client().Faults().FailNext("OnInventoryUpdated", backend::ErrorCodes::CloudFunctionTimeout, 3,
                             backend::FaultStage::AfterService);
  auto screen = game::InventoryScreen::ShowInventory();
  Frames(1);
  Mark(second);
  screen->Close();
  ASSERT_TRUE(Until([&] { return Received("OnInventoryUpdated").size() == 3u; }));
  Frames(5);
  EXPECT_TRUE(game::InventoryUpdateSender::Instance()->IsDirty());
  EXPECT_EQ(OpenAndClose(), 4u) << "nothing changed this time, but the last update has not arrived";
  EXPECT_EQ(FavouritesSent(), std::vector<std::string>{"gun#2"});
  EXPECT_FALSE(game::InventoryUpdateSender::Instance()->IsDirty());
}

}  // namespace
