// The dispatch opens one information screen per kind of item, one at a time, and refreshes the
// inventory after an equip, a favourite mark or a deletion.
#include "ItemScreensFixture.h"
#include "Scripts/UI/Inventory/InventoryEvents.h"
#include "Scripts/UI/ItemInfo/ItemOutfitScreen.h"
#include "Scripts/UI/ItemInfo/ItemPotionsScreen.h"
#include "Scripts/UI/ItemInfo/WeaponMeleeScreen.h"

namespace {

// The definition is held as a function because GoogleTest collects the parameters before a fixture
// exists. Calling it inside the test body creates the item once the test's own set-up is done.
struct KindCase {
  const char* name;
  std::function<std::shared_ptr<game::ItemBase>()> define;
  bool stackable;
  const char* screen;  // the template's name; empty: no screen
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ItemInfoDispatchKindTest : public ItemScreensTest, public testing::WithParamInterface<KindCase> {};

TEST_P(ItemInfoDispatchKindTest, OpensTheScreenOfTheItemsKind) {
  const auto& c = GetParam();
  const auto definition = c.define();
  // The second arguments mean different things: a stack is owned by its amount, here 3, and a
  // single item by its instance id, here 7.
  const auto entry = c.stackable ? OwnStack(definition, 3) : Own(definition, 7);
  auto screen = Show(entry);
  // For a kind without a screen the empty result is the expected one. The test must end here,
  // because the checks below go through the screen.
  if (std::string(c.screen).empty()) {
    EXPECT_FALSE(screen);
    return;
  }
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->gameObject().name(), c.screen);
  EXPECT_EQ(screen->ItemInstance(), entry);
}

using T = game::InventoryItemType;
using C = game::CatalogItemType;
// The captures are by value, since the returned function runs long after Def has ended. The shared
// base type in the result lets definitions of every kind fit the same field of KindCase.
template <class D>
std::function<std::shared_ptr<game::ItemBase>()> Def(C catalog, T type) {
  return [=] { return InventoryItemsMaker::Define<D>("thing", catalog, type); };
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemInfoDispatchKindTest,
    testing::Values(KindCase{"Projectile", Def<game::ProjectileItem>(C::Weapon, T::Projectile), false, "WeaponProjectileScreen"},
                    KindCase{"Chargeable", Def<game::ChargeableItem>(C::Weapon, T::Chargeable), false, "WeaponChargeableScreen"},
                    KindCase{"Melee", Def<game::MeleeItem>(C::Weapon, T::Melee), false, "WeaponMeleeScreen"},
                    KindCase{"Throwable", Def<game::ThrowableItem>(C::Weapon, T::Throwable), true, "WeaponThrowableScreen"},
                    KindCase{"Shield", Def<game::ShieldItem>(C::Shield, T::Shield), false, "WeaponShieldScreen"},
                    KindCase{"Potion", Def<game::PotionItem>(C::Item, T::Potion), true, "ItemPotionsScreen"},
                    KindCase{"Outfit", Def<game::OutfitItem>(C::Item, T::Outfit), false, "ItemOutfitScreen"},
                    KindCase{"Resource", Def<game::ResourceItem>(C::Item, T::Resource), true, "ItemResourcesScreen"},
                    KindCase{"AmmunitionHasNone", Def<game::AmmoItem>(C::Ammo, T::Ammo), true, ""}),
    [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

class ItemInfoDispatchTest : public ItemScreensTest {};

TEST_F(ItemInfoDispatchTest, ATapOnACellOpensItsScreenAndASecondTapReplacesIt) {
  const auto sword = Own(Define<game::MeleeItem>("sword", C::Weapon, T::Melee), 1);
  const auto coat = Own(Define<game::OutfitItem>("coat", C::Item, T::Outfit), 2);
  OpenInventory();
  auto first = Show(sword);
  ASSERT_TRUE(first);
  auto second = Show(coat);
  // Gives the destruction of the first screen a frame to take effect before its reference is
  // tested.
  Frames(1);
  EXPECT_FALSE(first) << "the first screen is destroyed";
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->gameObject().GetComponent<game::ItemOutfitScreen>());
  // Searches for information screens of any kind, so a leftover from the first tap would be
  // counted even though it is of another class.
  EXPECT_EQ(engine::FindObjectsOfType<game::ItemInfoScreen>().size(), 1u);
}

TEST_F(ItemInfoDispatchTest, EquippingInNormalModeKeepsTheInventoryOpenAndMarksTheItem) {
  const auto gun = Own(Define<game::ProjectileItem>("gun", C::Weapon, T::Projectile), 1);
  OpenInventory();
  auto screen = Show(gun);
  // The button is checked together with the screen, because the lines below use it directly.
  ASSERT_TRUE(screen && screen->EquipButton());
  EXPECT_TRUE(screen->EquipButton()->interactable());
  Click(screen->EquipButton());
  Frames(2);
  EXPECT_TRUE(gun->IsEquipped);
  EXPECT_TRUE(inventory->Properties.Values.EquippedItemsChanged);
  EXPECT_TRUE(inventory) << "normal mode stays open";
  // Once the item is equipped the button locks and the equipped image appears, so the same item
  // can't be equipped a second time from here.
  EXPECT_FALSE(screen->EquipButton()->interactable());
  EXPECT_TRUE(screen->_equippedImage->gameObject().activeSelf());
}

TEST_F(ItemInfoDispatchTest, EquippingInPreFightModeClosesTheScreenAndTheInventory) {
  const auto gun = Own(Define<game::ProjectileItem>("gun", C::Weapon, T::Projectile), 1);
  // Passing a list of types is what opens the inventory in pre-fight mode. The call without
  // arguments in the other tests opens it in normal mode.
  OpenInventory(std::vector<T>{T::Projectile, T::Chargeable, T::Melee}, 0);
  auto screen = Show(gun);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->_transferButton->interactable()) << "no deletion from a pre-fight slot";
  Click(screen->EquipButton());
  Frames(3);
  EXPECT_TRUE(gun->IsEquipped);
  // Both references test false because the objects are destroyed. In normal mode the same click
  // leaves them alive.
  EXPECT_FALSE(screen);
  EXPECT_FALSE(inventory);
}

TEST_F(ItemInfoDispatchTest, AnEquippedItemOpensEquippedAndAnOutfitIsNeverEquippedFromItsScreen) {
  const auto gun = Own(Define<game::ProjectileItem>("gun", C::Weapon, T::Projectile), 1);
  // Set before the screen opens, so the locked button has to come from the item's state and not
  // from a click.
  gun->IsEquipped = true;
  const auto coat = Own(Define<game::OutfitItem>("coat", C::Item, T::Outfit), 2);
  auto screen = Show(gun);
  EXPECT_FALSE(screen->EquipButton()->interactable());
  EXPECT_TRUE(screen->_equippedImage->gameObject().activeSelf());
  EXPECT_EQ(screen->EquipButton()->GetComponent<ui::Image>()->sprite(), screen->_disabledButton);
  // The coat is not equipped, so here the button is locked because of the item's kind. The
  // transfer button stays usable, unlike in pre-fight mode.
  screen = Show(coat);
  EXPECT_FALSE(screen->EquipButton()->interactable());
  EXPECT_TRUE(screen->_transferButton->interactable());
}

TEST_F(ItemInfoDispatchTest, AFavouriteMarkIsKeptInPlaceClearsTheSearchAndIsSentAsTheNetChange) {
  const auto sword = Own(Define<game::MeleeItem>("sword", C::Weapon, T::Melee), 1);
  const auto potion = OwnStack(Define<game::PotionItem>("potion", C::Item, T::Potion), 2);
  OpenInventory();
  // Text is entered first, so that its absence after the click shows that the refresh took place.
  inventory->Properties.Miscs.SearchBar->SearchField->SetText("sw");
  auto screen = Show(sword);
  Click(screen->_favouriteItemButton);
  EXPECT_TRUE(sword->ItemInstanceProperty->Favourite);
  EXPECT_TRUE(screen->CheckFavourite());
  EXPECT_FALSE(inventory->Properties.Miscs.SearchBar->HasText()) << "the refresh clears the search";
  screen = Show(potion);
  // On and off again: the second click brings the potion back to where it started, so it must not
  // turn up among the changes.
  Click(screen->_favouriteItemButton);
  Click(screen->_favouriteItemButton);
  // A stack keeps its favourite mark in its space record, found by item id, whereas the sword
  // above keeps it in its own instance record.
  EXPECT_FALSE(Player().InventorySizes()->GetStackableItemSpaceSize("potion")->Favourite);
  const auto changed = inventory->FavouriteItemsChanged();
  ASSERT_EQ(changed.size(), 1u) << "marking the potion twice is no change";
  EXPECT_EQ(changed[0].Id.Value, "sword");
}

TEST_F(ItemInfoDispatchTest, APreFightFavouriteReshowsTheSelectionSortedWithTheFavouriteFirst) {
  auto gun = Define<game::ProjectileItem>("gun", C::Weapon, T::Projectile);
  const auto older = Own(gun, 1, 10);
  const auto newer = Own(gun, 2, 20);
  OpenInventory(std::vector<T>{T::Chargeable, T::Projectile, T::Melee}, 0);
  std::vector<std::string> shown;
  // Starts empty, so a value found later shows both that the event came and that it carried one.
  // An event without a value would leave it empty as well.
  std::optional<bool> filter;
  // Connected after the inventory has opened, so the lists shown while opening are not recorded
  // and only the refresh after the click counts.
  game::InventoryEvents::OnItemsShown().Connect(
      [&](const game::InventoryItemList& list, std::optional<bool> value) {
        shown = Names(list);
        filter = value;
      },
      inventory.Get());
  auto screen = Show(older);
  Click(screen->_favouriteItemButton);
  ASSERT_TRUE(filter.has_value());
  EXPECT_FALSE(*filter) << "a re-sorted list";
  // Must be an ASSERT: with fewer than two names, the indexing below would read past the end.
  ASSERT_GE(shown.size(), 2u);
  // By time alone instance 2, at 20, would precede instance 1, at 10, so this order can only come
  // from the mark.
  EXPECT_EQ(shown[0], "gun#1") << "the favourite first, though older";
  EXPECT_EQ(shown[1], "gun#2");
  EXPECT_TRUE(screen) << "the screen stays open";
}

TEST_F(ItemInfoDispatchTest, OpeningAScreenClearsTheItemsNewMark) {
  // The last argument marks the item as new. The mark is cleared in two places, in the instance
  // record for the sword and in the space record for the potion.
  const auto sword = Own(Define<game::MeleeItem>("sword", C::Weapon, T::Melee), 1, 0, false, true);
  const auto potion = OwnStack(Define<game::PotionItem>("potion", C::Item, T::Potion), 2, 0, false, true);
  Show(sword);
  Show(potion);
  EXPECT_FALSE(sword->ItemInstanceProperty->NewInstance);
  EXPECT_FALSE(Player().InventorySizes()->GetStackableItemSpaceSize("potion")->NewItem);
}

}  // namespace
