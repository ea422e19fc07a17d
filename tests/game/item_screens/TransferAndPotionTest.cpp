// Deleting from the transfer screen (a single item and part of a stack, its success and an
// injected failure) and using a potion, each through the backend.
#include "ItemScreensFixture.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "Scripts/UI/ItemInfo/ItemPotionsScreen.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "Scripts/UI/ItemInfo/TransferScreen.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using T = game::InventoryItemType;
using C = game::CatalogItemType;

class TransferScreenTest : public ItemScreensTest {
 protected:
  // Goes through the item screen's own button and then asks that screen for its transfer screen.
  // The reference is empty when none opened.
  engine::Ref<game::TransferScreen> OpenTransfer(const engine::Ref<game::ItemInfoScreen>& screen) {
    Click(screen->_transferButton);
    Frames(1);
    return screen->OpenTransferScreen();
  }
  // The path is relative to the transfer screen. activeInHierarchy also takes hidden parents into
  // account, and a path that does not exist counts as not shown, so a misspelt path would satisfy
  // an EXPECT_FALSE.
  static bool Shown(const engine::Ref<game::TransferScreen>& transfer, const std::string& path) {
    auto object = transfer->gameObject().Find(path);
    return object && object->activeInHierarchy();
  }
};

// Deleting takes two clicks: the first only opens the confirmation, the second sends the call. The
// 5 given to Own is the instance id that later appears in InstancesIds, while Amount is 1 for a
// single item. The call names the item by the template's ID, "catalog-gun", but the local
// inventory is searched by "gun".
TEST_F(TransferScreenTest, ASingleItemIsConfirmedThenDeletedAndItsScreenCloses) {
  auto gun = Own(Define<game::ProjectileItem>("gun", C::Weapon, T::Projectile), 5);
  gun->ItemTemplate->ID = "catalog-gun";
  auto screen = Show(gun);
  auto transfer = OpenTransfer(screen);
  ASSERT_TRUE(transfer);
  Click(transfer->_deleteSetButton);
  EXPECT_TRUE(Received("RemoveItemFromInventory").empty()) << "the deletion asks first";
  EXPECT_TRUE(Shown(transfer, "DeleteSet/ConfirmDelete"));
  Click(transfer->_deleteItemButton);
  EXPECT_FALSE(transfer->_closeScreenButton->interactable()) << "no close while the deletion runs";
  // The reference turns empty once the screen is destroyed, which marks the end of the deletion.
  // The sent call and the local inventory can be checked only after that.
  ASSERT_TRUE(Until([&] { return !screen; }));
  const auto sent = Received("RemoveItemFromInventory");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0]["Amount"], 1);
  EXPECT_EQ(sent[0][0]["UniqueId"], "catalog-gun");
  EXPECT_EQ(sent[0][0]["InstancesIds"][0], 5);
  EXPECT_FALSE(Mirror().Inventory->GetItem("gun")) << "the local copy lost it";
  EXPECT_TRUE(inventory);
  EXPECT_EQ(engine::FindObjectsOfType<game::ItemInfoScreen>().size(), 0u);
}

// The amount starts at 1 and stays there when lowered. Six additions would reach 7 but stop at the
// stack's 5, and two subtractions leave 3. Deleting 3 of 5 keeps 2, so the entry remains in the
// inventory although its item screen closes.
TEST_F(TransferScreenTest, PartOfAStackIsChosenWithinItsAmountAndDeleted) {
  auto potion = OwnStack(Define<game::PotionItem>("potion", C::Item, T::Potion), 5);
  auto screen = Show(potion);
  auto transfer = OpenTransfer(screen);
  Click(transfer->_deleteSetButton);
  EXPECT_FALSE(Shown(transfer, "Main"));
  Click(transfer->_subtractAmountButton);
  EXPECT_EQ(transfer->ItemAmount(), 1) << "never below 1";
  for (int i = 0; i < 6; ++i) Click(transfer->_addAmountButton);
  EXPECT_EQ(transfer->ItemAmount(), 5) << "never above the stack";
  Click(transfer->_subtractAmountButton);
  Click(transfer->_subtractAmountButton);
  EXPECT_EQ(transfer->_itemAmountText->text(), "3");
  Click(transfer->_deleteItemButton);
  ASSERT_TRUE(Until([&] { return !screen; }));
  EXPECT_EQ(Received("RemoveItemFromInventory").at(0)[0]["Amount"], 3);
  EXPECT_EQ(potion->Amount, 2);
  EXPECT_TRUE(Mirror().Inventory->GetItem("potion"));
}

TEST_F(TransferScreenTest, AFailedDeletionKeepsTheItemAndTheScreenAndTheButtonsWorkAgain) {
  auto gun = Own(Define<game::ProjectileItem>("gun", C::Weapon, T::Projectile), 5);
  // The fault hits only the next call of this name, so it has to be set before the delete button
  // is clicked.
  Client().Faults().FailNext("RemoveItemFromInventory", backend::ErrorCodes::Internal);
  auto screen = Show(gun);
  auto transfer = OpenTransfer(screen);
  Click(transfer->_deleteSetButton);
  Click(transfer->_deleteItemButton);
  // A failed deletion leaves the screen open, so the log line is what the test waits for. The
  // frames after it let the popup open and the buttons come back.
  ASSERT_TRUE(Until([&] { return log.ContainsPart("[TransferScreen] - "); }));
  Frames(2);
  EXPECT_TRUE(screen);
  EXPECT_TRUE(Mirror().Inventory->GetItem("gun"));
  EXPECT_TRUE(transfer->_closeScreenButton->interactable());
  EXPECT_TRUE(game::ScreenManager::Instance()->IsPopupOpened(game::ScreenManager::PopUpType::ErrorPopup));
  // Closing the transfer screen must end only that screen. The item screen below stays and no
  // longer reports an open transfer.
  Click(transfer->_closeScreenButton);
  Frames(2);
  EXPECT_FALSE(transfer);
  EXPECT_FALSE(screen->OpenTransferScreen());
  EXPECT_TRUE(screen);
}

TEST_F(TransferScreenTest, ShelterAndRecycleOnlySwitchTheViews) {
  auto potion = OwnStack(Define<game::PotionItem>("potion", C::Item, T::Potion), 5);
  auto transfer = OpenTransfer(Show(potion));
  Click(transfer->_shelterSetButton);
  EXPECT_TRUE(Shown(transfer, "ShelterSet"));
  EXPECT_FALSE(Shown(transfer, "Main"));
  // Gives a wrongly started deletion time to reach the backend, so that the empty list means
  // something.
  Frames(3);
  EXPECT_TRUE(Received("RemoveItemFromInventory").empty());
}

// Starts with two potions that heal 25 and a player at 50 of 100, so a use is allowed and one
// potion is left after it.
class PotionUseTest : public ItemScreensTest {
 protected:
  void SetUp() override {
    ItemScreensTest::SetUp();
    SetHealth(50);
    auto definition = Define<game::PotionItem>("potion", C::Item, T::Potion);
    definition->HealAmount = 25;
    potion = OwnStack(definition, 2);
  }
  // Replaces the player's whole stats object. Everything except the two health values falls back
  // to its default.
  void SetHealth(float hp) {
    game::PlayerStats stats;
    stats.CurrentHP = hp;
    stats.MaxHP = 100;
    Player().SetPlayerStats(stats);
  }
  Entry potion;
};

// Three attempts are made in the same frame, two clicks and a direct call of Use. The clicks are
// raised on the event itself, so a greyed button alone would not hold them back, and Use has to
// refuse while a call is running.
TEST_F(PotionUseTest, RepeatedTapsSendOneCallAndOnePotionGoes) {
  auto screen = ShowAs<game::ItemPotionsScreen>(potion);
  ASSERT_TRUE(screen && screen->CanUse());
  Click(screen->_useButton);
  Click(screen->_useButton);
  screen->Use();
  EXPECT_FALSE(screen->_useButton->interactable()) << "unpressable while the call runs";
  ASSERT_TRUE(Until([&] { return potion->Amount == 1; }));
  // A second call would arrive a little later than the first, so some frames pass before the calls
  // are counted.
  Frames(3);
  EXPECT_EQ(Received("OnHealthRefilled").size(), 1u);
  EXPECT_TRUE(screen) << "one potion left: the screen stays";
  auto heal = engine::FindObjectOfType<game::SimplePopup>();
  ASSERT_TRUE(heal);
  EXPECT_EQ(heal->Text(), "You have been healed by 25");
}

TEST_F(PotionUseTest, TheLastPotionUsedClosesTheScreen) {
  // Changed on the local entry before the screen opens, so that this use empties the stack,
  // removes the entry and leaves the screen nothing to show.
  potion->Amount = 1;
  auto screen = ShowAs<game::ItemPotionsScreen>(potion);
  Click(screen->_useButton);
  ASSERT_TRUE(Until([&] { return !screen; }));
  EXPECT_FALSE(Mirror().Inventory->GetItem("potion"));
}

// Tests two separate reasons for refusing. At 100 of 100 there is nothing to heal. Health then
// drops to 10 to take that reason away, so only the inventory opened for a choice of item types
// can still forbid the use.
TEST_F(PotionUseTest, NoUseAtFullHealthNorFromAPreFightSelection) {
  SetHealth(100);
  EXPECT_FALSE(ShowAs<game::ItemPotionsScreen>(potion)->CanUse());
  SetHealth(10);
  inventory->Close();
  Frames(2);
  OpenInventory(std::vector<T>{T::Potion, T::Throwable}, 0);
  EXPECT_FALSE(ShowAs<game::ItemPotionsScreen>(potion)->CanUse());
}

// The potion is taken only after the backend agrees, so a failed call leaves both in place. CanUse
// being true again shows that the lock set at the click was released.
TEST_F(PotionUseTest, AFailedUseKeepsThePotionAndTheScreenUsable) {
  Client().Faults().FailNext("OnHealthRefilled", backend::ErrorCodes::Internal);
  auto screen = ShowAs<game::ItemPotionsScreen>(potion);
  Click(screen->_useButton);
  ASSERT_TRUE(Until([&] { return log.ContainsPart("[ItemPotionsScreen] - "); }));
  Frames(2);
  EXPECT_EQ(potion->Amount, 2);
  EXPECT_TRUE(screen->CanUse());
}

}  // namespace
