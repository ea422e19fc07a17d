// The compare screen from an information screen: the chooser of a base weapon, the list of the
// other items of the chosen kind, the header counter, the arrows' looks, and a tap on a card opening
// that item's own screen.
#include "ItemScreensFixture.h"
#include "Scripts/UI/Compare/ChooseTypeScreen.h"
#include "Scripts/UI/Compare/CompareScreen.h"
#include "Scripts/UI/Compare/CompareScreenItemViewsHolder.h"
#include "Scripts/UI/Compare/CompareScreenListAdapter.h"
#include "Scripts/UI/Compare/UpperCompareScreen.h"
#include "Scripts/UI/Inventory/InventoryButtonMain.h"

namespace {

using T = game::InventoryItemType;
using C = game::CatalogItemType;

class CompareScreenTest : public ItemScreensTest {
 protected:
  // Takes the player's route through the item's information screen. The frames let the click take
  // effect before the result is read, and the result tests false when no compare screen is there.
  engine::Ref<game::CompareScreen> OpenCompare(const Entry& item) {
    auto screen = Show(item);
    Click(screen->_compareButton);
    Frames(3);
    return screen->OpenCompareScreen();
  }
  // Returns the cells visible at the moment, which need not be one for each listed item. The cast
  // is unchecked, so it holds only as long as this adapter's cells are all of the holder type. The
  // pointers are raw and must be fetched again after the screen is reopened.
  std::vector<game::CompareScreenItemViewsHolder*> Cards(const engine::Ref<game::CompareScreen>& compare) {
    std::vector<game::CompareScreenItemViewsHolder*> cards;
    for (auto* cell : compare->_adapter->_list->VisibleCells()) cards.push_back(static_cast<game::CompareScreenItemViewsHolder*>(cell));
    return cards;
  }
};

TEST_F(CompareScreenTest, ABaseWeaponChoosesTheKindAndListsTheOthersOfIt) {
  // Both guns share one definition, so leaving out the selected item has to go by instance: going
  // by definition would drop the second gun too.
  auto gunDefinition = Define<game::ProjectileItem>("gun", C::Weapon, T::Projectile);
  const auto first = Own(gunDefinition, 1);
  const auto second = Own(gunDefinition, 2);
  Own(Define<game::MeleeItem>("axe", C::Weapon, T::Melee), 3);
  auto compare = OpenCompare(first);
  ASSERT_TRUE(compare);
  EXPECT_TRUE(compare->_chooseTypeScreen->gameObject().activeSelf()) << "the chooser first";
  EXPECT_FALSE(compare->_compareScreen->activeSelf());
  Click(compare->_chooseTypeScreen->_projectileButton);
  Frames(3);
  ASSERT_EQ(compare->InventoryItems().size(), 1u) << "the selected item itself is never listed";
  EXPECT_EQ(compare->InventoryItems()[0], second) << "another instance of the same kind is";
  EXPECT_TRUE(compare->_projectileButton->Active);
  EXPECT_FALSE(compare->_meleeButton->Active);
  // The counter reads position/total, and its colour varies with the state: the tests here see
  // #FFE600 for 1/1, #00FFF0 for 1/2 and #FF5C00 for 0/0.
  EXPECT_EQ(compare->_upperScreen->_textList[0]->text(), "<color=#FFE600>1/1</color>");
  const auto cards = Cards(compare);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_FALSE(cards[0]->SnapToNext->interactable()) << "one card: no arrows";
  EXPECT_EQ(cards[0]->SnapToNext->GetComponent<ui::Image>()->sprite(), "arrow_right_inactive");
  EXPECT_EQ(compare->CardWidthSet(), 1080) << "a header under 1100 gives its width";

  // The kind can be changed afterwards without returning to the chooser. The axe is the only melee
  // item owned, and the selected gun plays no part in this list.
  Click(compare->_meleeButton->Button);
  Frames(3);
  ASSERT_EQ(compare->InventoryItems().size(), 1u);
  EXPECT_EQ(compare->InventoryItems()[0]->ItemTemplate->FriendlyID, "axe");
}

TEST_F(CompareScreenTest, AShieldComparesWithShieldsOnlyAndAnEmptyListSaysSo) {
  const auto shield = Own(Define<game::ShieldItem>("shield", C::Shield, T::Shield), 1);
  // Owned so that the empty list proves something: the shield is left out as the selected item,
  // the axe because it is of another kind.
  Own(Define<game::MeleeItem>("axe", C::Weapon, T::Melee), 3);
  auto compare = OpenCompare(shield);
  ASSERT_TRUE(compare);
  EXPECT_FALSE(compare->_chooseTypeScreen->gameObject().activeSelf());
  EXPECT_TRUE(compare->InventoryItems().empty());
  EXPECT_TRUE(compare->_emptyScreen->activeSelf());
  EXPECT_EQ(compare->_upperScreenShield->_textList[0]->text(), "<color=#FF5C00>0/0</color>");
}

TEST_F(CompareScreenTest, ATapOnACardOpensThatItemsScreenAndClosingShowsTheHiddenViewsAgain) {
  auto gunDefinition = Define<game::ProjectileItem>("gun", C::Weapon, T::Projectile);
  const auto first = Own(gunDefinition, 1);
  const auto second = Own(gunDefinition, 2);
  // The third gun leaves two cards beside the selected item, enough for the arrows to become
  // usable and the counter to read 1/2.
  Own(gunDefinition, 4);
  auto compare = OpenCompare(first);
  Click(compare->_chooseTypeScreen->_projectileButton);
  Frames(3);
  EXPECT_EQ(compare->_upperScreen->_textList[0]->text(), "<color=#00FFF0>1/2</color>");
  auto cards = Cards(compare);
  ASSERT_FALSE(cards.empty());
  EXPECT_TRUE(cards[0]->SnapToNext->interactable());
  // Held across the closing, to check that this same screen gets its button back.
  auto info = inventory->ItemInfoScreenHandler->ActiveItemInfoScreen;
  EXPECT_FALSE(info->_closeButton->gameObject().activeSelf()) << "hidden while comparing";
  Click(compare->_closeButton);
  Frames(2);
  // A reference tests false once its object is destroyed, so this asks for more than a hidden
  // screen.
  EXPECT_FALSE(compare);
  EXPECT_TRUE(info->_closeButton->gameObject().activeSelf());

  compare = OpenCompare(first);
  Click(compare->_chooseTypeScreen->_projectileButton);
  Frames(3);
  cards = Cards(compare);
  ASSERT_FALSE(cards.empty());
  // The first card holds instance 2, the first gun owned after the selected one, which is why that
  // instance is expected below.
  Click(cards[0]->ItemButton);
  Frames(2);
  auto opened = inventory->ItemInfoScreenHandler->ActiveItemInfoScreen;
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->ItemInstance(), second);
  EXPECT_FALSE(info) << "the earlier screen went, its compare screen with it";
  EXPECT_FALSE(compare);
}

}  // namespace
