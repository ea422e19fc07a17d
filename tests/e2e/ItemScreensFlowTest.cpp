// A new player with the starter pack opens the inventory from the map's HUD, taps an item, compares
// it with the others of its kind, marks it favourite, closes, and opens the alien bag (still empty:
// no alien caught yet). Every press goes through the toolkit as a finger would.
#include <gtest/gtest.h>

#include <filesystem>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/UI/AlienBag/AlienBagGridAdapter.h"
#include "Scripts/UI/AlienBag/AlienBagScreen.h"
#include "Scripts/UI/Compare/ChooseTypeScreen.h"
#include "Scripts/UI/Compare/CompareScreen.h"
#include "Scripts/UI/Inventory/Grid/InventoryGridAdapter.h"
#include "Scripts/UI/Inventory/Grid/InventoryItemViewsHolder.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "ui/UiDriver.h"
#include "E2EBackend.h"
#include "SignUpToTheMap.h"
#include "StarterGun.h"

namespace {

// Presses the widget by its object path, as the scenarios do.
::testing::AssertionResult Press(const engine::Component& widget) {
  // The driver may refuse a press; its reason and the widget's path then become the assertion's
  // message.
  const auto outcome = ui::UiDriver::Press(widget.gameObject().Path());
  if (outcome) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << widget.gameObject().Path() << ": " << outcome.message();
}

// One session carries all the steps, and each screen is left through its own close before the next
// part begins. The handles to the item, comparison and bag screens are kept past the closing: they
// turn false once the screen is gone, which is how the test sees that it really closed. The frames
// run after each press give the screens time to appear or go away.
TEST(ItemScreensFlowTest, FromTheHudToAnItemsScreenItsComparisonAndTheAlienBag) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-item-screens");
  {
    engine::Engine eng;
    auto service = E2EServiceIn(folder);
    ASSERT_EQ(SignUpToTheMap(eng, folder, service, "0123456789abcdee", "Appraiser", "appraiser@example.invalid"), "");
    ASSERT_NO_FATAL_FAILURE(TakeTheStarterPack(eng));
    eng.RunFrames(5);

    const std::string inventoryButton = "MapCanvas/InGameUI/InGameCanvas/Hud/InventoryButton";
    // The starter pack's reward screens are put away as a player would close them.
    ASSERT_TRUE(eng.RunUntil([&] {
      // Hiding is repeated at each check, because another reward screen may still come up after
      // one was put away; the wait ends only when the button can be pressed.
      game::ScreenManager::Instance()->HideRewardScreen();
      return static_cast<bool>(ui::UiDriver::CanPress(inventoryButton));
    }, 60))
        << ui::UiDriver::CanPress(inventoryButton).message();
    const auto hud = ui::UiDriver::Press(inventoryButton);
    ASSERT_TRUE(hud) << hud.message();
    // The HUD's press need not open the screen in the same frame, so up to 5 seconds of game time
    // are allowed.
    ASSERT_TRUE(eng.RunUntil([] { return static_cast<bool>(engine::FindObjectOfType<game::InventoryScreen>()); }, 5));
    auto inventory = engine::FindObjectOfType<game::InventoryScreen>();
    eng.RunFrames(3);

    // The first item shown on the weapons tab.
    auto& grid = *inventory->Properties.Miscs.InventoryGridAdapter;
    ASSERT_FALSE(grid.Data.empty());
    ASSERT_TRUE(grid.Data[0]->ItemTemplate) << "the starter pack shows on the weapons tab";
    // The cell at index 0 is taken to show Data[0]; the item screen's instance, compared with
    // Data[0] below, confirms it. A null cell survives the cast and is caught by the next check.
    auto* cell = static_cast<game::InventoryItemViewsHolder*>(grid._list->CellAt(0));
    ASSERT_TRUE(cell && cell->ItemImageButton);
    ASSERT_TRUE(Press(*cell->ItemImageButton));
    eng.RunFrames(2);
    auto screen = inventory->ItemInfoScreenHandler->ActiveItemInfoScreen;
    ASSERT_TRUE(screen);
    const auto item = screen->ItemInstance();
    EXPECT_EQ(item, grid.Data[0]);

    ASSERT_TRUE(screen->_compareButton) << item->ItemTemplate->FriendlyID << " is a base weapon";
    ASSERT_TRUE(Press(*screen->_compareButton));
    eng.RunFrames(3);
    auto compare = screen->OpenCompareScreen();
    ASSERT_TRUE(compare);
    // The comparison starts by asking for a type, so the chooser must be visible before its button
    // is pressed.
    ASSERT_TRUE(compare->_chooseTypeScreen->gameObject().activeInHierarchy());
    ASSERT_TRUE(Press(*compare->_chooseTypeScreen->_projectileButton));
    eng.RunFrames(3);
    // The item being compared must not be offered against itself, and every entry must be of the
    // chosen type. An empty list also meets both rules.
    for (const auto& listed : compare->InventoryItems()) {
      EXPECT_NE(listed, item);
      EXPECT_EQ(listed->ItemTemplate->InventoryItemType, game::InventoryItemType::Projectile);
    }
    ASSERT_TRUE(Press(*compare->_closeButton));
    eng.RunFrames(2);
    EXPECT_FALSE(compare);

    // The state is read first and only a change is expected, so the test holds whichever way the
    // item starts: false must become true, true must become false.
    const bool wasFavourite = screen->CheckFavourite();
    ASSERT_TRUE(Press(*screen->_favouriteItemButton));
    EXPECT_NE(screen->CheckFavourite(), wasFavourite);
    ASSERT_TRUE(Press(*screen->CloseButton()));
    eng.RunFrames(2);
    EXPECT_FALSE(screen);
    inventory->Close();
    // Changes to the inventory may still be on their way to the backend; the test goes on to the
    // bag only once the sender has nothing left to send.
    ASSERT_TRUE(eng.RunUntil([] { return !game::InventoryUpdateSender::Instance()->IsDirty(); }, 30));
    eng.RunFrames(2);
    EXPECT_FALSE(engine::FindObjectOfType<game::InventoryScreen>());

    auto bag = game::AlienBagScreen::ShowAlienBag();
    ASSERT_TRUE(bag);
    // The list is read after a few frames, so that an empty one means no aliens and not a screen
    // that is still filling.
    eng.RunFrames(3);
    EXPECT_TRUE(bag->_alienScrollview->Data.empty()) << "no alien caught yet";
    ASSERT_TRUE(Press(*bag->CloseButton));
    eng.RunFrames(2);
    EXPECT_FALSE(bag);
    // The engine quits and the block ends before the folder, which holds the installation's data,
    // is deleted.
    eng.Quit();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
