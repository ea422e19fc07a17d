// The inventory screen opened as the map opens it: the tabs and type rows, the lists, empty slots
// and count labels, the pre-fight modes, and what a grid cell shows for its entry.
#include <string>
#include <vector>

#include "InventoryScreenTestItems.h"
#include "Scripts/UI/Inventory/Grid/InventoryGridAdapter.h"
#include "Scripts/UI/Inventory/InventoryAmmoBar.h"
#include "Scripts/UI/Inventory/InventoryButtonMain.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/Inventory/ItemSection.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"

namespace {

using game::InventoryItemType;
using T = game::InventoryItemType;

// Each test starts with five definitions and an empty inventory: a definition appears on the
// screen only once a test owns it with Own or OwnStack, so every expected list can be read from
// the calls at the top of its test.
class InventoryScreenTest : public InventoryScreenTestItems {
 protected:
  InventoryScreenTest() {
    gun = Define<game::ProjectileItem>("gun", game::CatalogItemType::Weapon, T::Projectile);
    // The gun and the rifle share the projectile type and differ in ammo, which lets the ammo bar
    // split one type row into two groups.
    gun->AmmoType = game::AmmoType::Small_bore;
    rifle = Define<game::ProjectileItem>("rifle", game::CatalogItemType::Weapon, T::Projectile);
    rifle->AmmoType = game::AmmoType::Large_bore;
    // No other definition here is given a rarity, so a mythical sprite in a cell can come only
    // from the rifle.
    rifle->InventoryItemRarity = game::InventoryItemRarity::Mythical;
    web = Define<game::ThrowableItem>("web", game::CatalogItemType::Weapon, T::Throwable);
    shield = Define<game::ShieldItem>("shield", game::CatalogItemType::Shield, T::Shield);
    potion = Define<game::PotionItem>("potion", game::CatalogItemType::Item, T::Potion);
  }
  // Without types the screen opens as from the map; a list of types opens it for the pre-fight
  // slot given by the index. The tests set up their items and limits before this call.
  engine::Ref<game::InventoryScreen> Open(const std::optional<std::vector<T>>& types = std::nullopt, int slot = 0) {
    auto screen = game::InventoryScreen::ShowInventory(types, slot);
    Frames(1);  // the grid takes its list at the end of the frame
    return screen;
  }
  static game::InventoryGridAdapter& Grid(game::InventoryScreen& s) { return *s.Properties.Miscs.InventoryGridAdapter; }
  // Reads the adapter's data, not its cells, so entries scrolled out of the view count too. The
  // copy into an InventoryItemList lets Names write them, with "-" for an empty slot.
  static std::vector<std::string> Shown(game::InventoryScreen& s) {
    return Names(game::InventoryItemList(Grid(s).Data.begin(), Grid(s).Data.end()));
  }
  static std::string Label(game::InventoryScreen& s) { return s.Properties.Miscs.InventorySize->text(); }
  // Invokes the click event itself, with no pointer event involved. A test that reads the grid
  // afterwards has to run a frame first, as Open does.
  static void Press(const game::ButtonRef& button) { button->Button->onClick.Invoke(); }

  std::shared_ptr<game::ProjectileItem> gun, rifle;
  std::shared_ptr<game::ThrowableItem> web;
  std::shared_ptr<game::ShieldItem> shield;
  std::shared_ptr<game::PotionItem> potion;
};

TEST_F(InventoryScreenTest, OpeningFromTheMapShowsTheWholeWeaponsTabNewestFirstWithThePlainCount) {
  // The obtained seconds follow neither the ids nor the order of adding, so only a sort by time
  // gives 30, 20, 10, which is shield#2, web#3, gun#1.
  Own(gun, 1, 10);
  Own(shield, 2, 30);
  Own(web, 3, 20);
  OwnStack(potion, 4, 40);
  // This limit must have no effect on the whole tab: three entries give the label "3", not "3/30",
  // and no padding.
  SetSlots(T::Projectile, 30);
  auto screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(Shown(*screen), (std::vector<std::string>{"shield#2", "web#3", "gun#1"})) << "no empty slots, no potion";
  EXPECT_EQ(Label(*screen), "3");
  EXPECT_TRUE(screen->Properties.Buttons.WeaponButtonScript->Active);
  EXPECT_FALSE(screen->Properties.Buttons.ItemButtonScript->Active);
  // None means that no single type is chosen, which is what separates the whole tab from a type
  // row.
  EXPECT_EQ(screen->Properties.Values.ActiveItemType, T::None);
  EXPECT_TRUE(screen->Properties.Miscs.AmmoBar->gameObject().activeSelf()) << "the whole weapons tab has the bar";
  EXPECT_EQ(game::InventoryScreen::ShowInventory(), screen) << "one inventory at a time";

  Press(screen->Properties.Buttons.ItemButtonScript);
  Frames(1);
  EXPECT_EQ(Shown(*screen), std::vector<std::string>{"potion"});
  EXPECT_TRUE(screen->Properties.Miscs.ItemTypesMenu->activeSelf());
  EXPECT_FALSE(screen->Properties.Miscs.WeaponTypesMenu->activeSelf());
  EXPECT_FALSE(screen->Properties.Miscs.AmmoBar->gameObject().activeSelf());
}

TEST_F(InventoryScreenTest, ATypeButtonShowsThatTypePaddedWithEmptySlotsUpToItsLimit) {
  // The id doubles as the obtained second. Odd ids are guns and even ids rifles, so the newest
  // entry is rifle#12, the oldest is gun#1, and there are six of each.
  for (int id = 1; id <= 12; ++id) Own(id % 2 ? gun : rifle, id, id);
  // Being of another type, the shield must be left out of both the projectile list and its count.
  Own(shield, 40);
  SetSlots(T::Projectile, 30);
  auto screen = Open();
  Press(screen->Properties.Buttons.WeaponProjectileButton);
  Frames(1);
  const auto shown = Shown(*screen);
  ASSERT_EQ(shown.size(), 30u);
  EXPECT_EQ(shown.front(), "rifle#12") << "newest first";
  // The limit of 30 less 12 owned entries leaves 18 empty slots.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "-"), 18) << "empty slots last";
  // Index 11 holds the last owned entry, so together with the count of 18 this proves that the
  // padding starts at index 12 and is not mixed in.
  EXPECT_EQ(shown[11], "gun#1");
  EXPECT_EQ(Label(*screen), "12/30");
  EXPECT_EQ(screen->Properties.Values.ActiveItemType, T::Projectile);

  // Large bore leaves the rifles 2, 4, 6, 8, 10 and 12. The padding is worked out again from the
  // filtered count, 30 - 6 = 24, and the label follows it.
  screen->Properties.Miscs.AmmoBar->SetActive(screen->Properties.Miscs.AmmoBar->_largeBoreToggler);
  Frames(1);
  const auto rifles = Shown(*screen);
  EXPECT_EQ(std::count(rifles.begin(), rifles.end(), "-"), 24) << "6 large-bore rifles, the projectile limit";
  EXPECT_EQ(Label(*screen), "6/30");

  // No SetSlots call was made for shields, so there is no limit to pad up to and none to write
  // into the label.
  Press(screen->Properties.Buttons.WeaponShieldButton);
  Frames(1);
  EXPECT_EQ(Shown(*screen), std::vector<std::string>{"shield#40"}) << "no limit for shields: no empty slots";
  EXPECT_EQ(Label(*screen), "6/30") << "and the label is left as it was";
}

TEST_F(InventoryScreenTest, ThePreFightShieldSlotOffersOnlyTheShieldButtonWithItsLimit) {
  Own(gun, 1);
  Own(shield, 2);
  // One owned shield and a limit of 3 give two empty slots and the label "1/3". The gun is owned
  // as well, to show that the requested type keeps it out.
  SetSlots(T::Shield, 3);
  auto screen = Open(std::vector<T>{T::Shield}, 0);
  const auto& b = screen->Properties.Buttons;
  EXPECT_FALSE(b.ItemButtonScript->Interactable());
  // Together with the shield button checked below, these are the six type buttons this test
  // covers; a type that was not asked for must not be selectable.
  for (const auto& button : {b.WeaponProjectileButton, b.WeaponChargeableButton, b.WeaponMeleeButton,
                             b.WeaponThrowableButton, b.ItemPotionButton})
    EXPECT_FALSE(button->Interactable());
  EXPECT_TRUE(b.WeaponShieldButton->Interactable());
  EXPECT_TRUE(b.WeaponShieldButton->Active);
  EXPECT_EQ(Shown(*screen), (std::vector<std::string>{"shield#2", "-", "-"}));
  EXPECT_EQ(Label(*screen), "1/3");
  EXPECT_EQ(screen->Properties.SlotIndex, 0);
}

TEST_F(InventoryScreenTest, ThePreFightItemSlotShowsBothTabsActiveAndHidesTheWeaponRow) {
  Own(gun, 1);
  Own(web, 2, 5);
  OwnStack(potion, 3, 10);
  // The two types belong to different tabs, potions to the items and throwables to the weapons,
  // which is why both tabs are active at once.
  auto screen = Open(std::vector<T>{T::Potion, T::Throwable}, 1);
  const auto& b = screen->Properties.Buttons;
  EXPECT_TRUE(b.ItemButtonScript->Interactable());
  EXPECT_TRUE(b.WeaponButtonScript->Active);
  EXPECT_TRUE(b.ItemButtonScript->Active);
  EXPECT_FALSE(screen->Properties.Miscs.WeaponTypesMenu->activeSelf());
  EXPECT_TRUE(b.ItemPotionButton->Interactable());
  EXPECT_TRUE(b.WeaponThrowableButton->Interactable());
  EXPECT_FALSE(b.WeaponProjectileButton->Interactable());
  // The potion was obtained at second 10 and the web at 5, so the potion leads. The gun is left
  // out because projectiles were not asked for.
  EXPECT_EQ(Shown(*screen), (std::vector<std::string>{"potion", "web#2"})) << "the relevant items, newest first";
  // The screen's own list still has the order in which the entries were added, so the newest-first
  // order belongs to the shown list alone.
  EXPECT_EQ(Names(screen->Properties.Collections.CurrentItemList), (std::vector<std::string>{"web#2", "potion"}));
}

TEST_F(InventoryScreenTest, CellsShowTheirEntryAndOnlyTheLastOffersMoreSlots) {
  auto plain = Own(gun, 1, 10);
  auto fresh = Own(gun, 2, 20, false, true);
  auto rare = Own(rifle, 3, 30);
  // The entry is the same shared object that Own put into the inventory, so setting the flag here,
  // before the screen opens, is enough for the cell to show it.
  rare->IsEquipped = true;
  // Three entries under a limit of 5 leave two empty cells, enough to tell the last empty cell
  // from an ordinary one.
  SetSlots(T::Projectile, 5);
  auto screen = Open();
  Press(screen->Properties.Buttons.WeaponProjectileButton);
  Frames(1);
  auto& list = *Grid(*screen)._list;
  // The image flag also covers the name's parent and the rarity border, because all three are
  // shown for an owned entry and hidden for an empty slot.
  struct Case {
    int index;
    std::string slot;
    bool image, newMark, equipped, tappable, addSlots;
  };
  // Newest first, the rifle (30) takes cell 0, the new gun (20) cell 1 and the plain gun (10) cell
  // 2. Cells 3 and 4 are empty; neither can be tapped, and only the last has the button for more
  // slots.
  const Case cases[] = {{0, "slot_mythical", true, false, true, true, false},
                        {1, "slot_active", true, true, false, true, false},
                        {2, "slot_active", true, false, false, true, false},
                        {3, "slot_inactive", false, false, false, false, false},
                        {4, "slot_inactive", false, false, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("cell " + std::to_string(c.index));
    // The cast is not checked at run time and relies on the grid's cells being these holders; the
    // assertion below stops the test if there is no cell at this index.
    auto* cell = static_cast<game::InventoryItemViewsHolder*>(list.CellAt(c.index));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Slot->sprite(), c.slot);
    EXPECT_EQ(cell->Image->gameObject().activeSelf(), c.image);
    EXPECT_EQ(cell->Name->gameObject().parentObject()->activeSelf(), c.image);
    EXPECT_EQ(cell->NewItem->enabled(), c.newMark);
    EXPECT_EQ(cell->Equipped->enabled(), c.equipped);
    EXPECT_EQ(cell->ItemImageButton->enabled(), c.tappable);
    EXPECT_EQ(cell->AddSlotsButton->enabled(), c.addSlots);
    EXPECT_EQ(cell->RarityBorder->enabled(), c.image);
    EXPECT_FALSE(cell->Amount->gameObject().parentObject()->activeSelf()) << "no stacks here";
  }
  EXPECT_EQ(static_cast<game::InventoryItemViewsHolder*>(list.CellAt(0))->Name->text(), "rifle");
  EXPECT_EQ(static_cast<game::InventoryItemViewsHolder*>(list.CellAt(0))->RarityBorder->sprite(), "rarity_mythical");

  // A tap on a new item hides its mark at once and opens the item's information screen.
  auto* freshCell = static_cast<game::InventoryItemViewsHolder*>(list.CellAt(1));
  // No frame runs between the tap and the checks, so hiding the mark and opening the information
  // screen must both happen inside the click event.
  freshCell->ItemImageButton->onClick.Invoke();
  EXPECT_FALSE(freshCell->NewItem->enabled());
  const auto& opened = screen->ItemInfoScreenHandler->ActiveItemInfoScreen;
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->ItemInstance()->ItemTemplate->FriendlyID, "gun");

  // The lookup goes by friendly id among the shown entries. The shield is defined but not owned
  // here, so it has no cell to return.
  EXPECT_TRUE(screen->GetInventoryItemRect("rifle"));
  EXPECT_FALSE(screen->GetInventoryItemRect("shield")) << "not shown: none";
  EXPECT_FALSE(Grid(*screen)._params.IncreaseSpace->activeSelf()) << "five cells fit in the view";
  (void)plain;
  (void)fresh;
}

TEST_F(InventoryScreenTest, TheTabDotShowsForANewItemOfItsKind) {
  Own(gun, 1);
  // Only the potion is marked as new, so the dot belongs on the items tab and not on the weapons
  // tab. The flag for new items at the start does not depend on the tab that is open.
  OwnStack(potion, 2, 0, false, true);
  auto screen = Open();
  EXPECT_FALSE(screen->Properties.Miscs.WeaponMenu->_notificationImage->gameObject().activeSelf());
  EXPECT_TRUE(screen->Properties.Miscs.ItemMenu->_notificationImage->gameObject().activeSelf());
  EXPECT_TRUE(screen->Properties.Values.HadNewItemsAtStart);
}

}  // namespace
