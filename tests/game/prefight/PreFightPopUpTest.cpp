// The pre-fight pop-up's loadout: slots filled from the equipment, entries without an item or past
// the group's size dropped, the checks before a fight, and the shared instance kept on close.
#include <memory>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/UI/MapUI/PreFight/AlienPreFightPopUp.h"
#include "helpers/EngineTest.h"
#include "ui/Canvas.h"
#include "ui/UiObject.h"

namespace {

using game::AlienPreFightPopUp;
using game::InventoryItemInstance;

class PreFightTest : public EngineTest {
 protected:
  void SetUp() override {
    BootEmpty();
    auto root = ui::CreateUiObject("AlienPreFightPopUp");
    root->SetActive(false);
    popup = root->AddComponent<AlienPreFightPopUp>();
    for (int i = 0; i < 2; ++i) popup->_weaponSlots.push_back(Slot("WeaponSlot" + std::to_string(i), root));
    popup->_shieldSlots.push_back(Slot("ShieldSlot0", root));
    for (int i = 0; i < 3; ++i) popup->_itemSlots.push_back(Slot("ItemSlot" + std::to_string(i), root));
    auto error = ui::CreateUiObject("ErrorPopup", root);
    error->SetActive(false);
    popup->_errorPopup = error->AddComponent<game::SimplePopup>();
    popup->_errorPopup->SetDestroyOnClose(false);
    popup->_errorPopup->_text = ui::CreateUiObject("Text", error)->AddComponent<ui::Text>();
  }
  static engine::Ref<game::TransitionScreenSlot> Slot(const std::string& name, const engine::Ref<engine::GameObject>& parent) {
    auto object = ui::CreateUiObject(name, parent);
    auto slot = object->AddComponent<game::TransitionScreenSlot>();
    slot->_slotImage = object->AddComponent<ui::Image>();
    slot->_emptySprite = "empty";
    slot->_fullSprite = "full";
    return slot;
  }
  game::InventoryHandler& Inventory() { return *game::LocalDataStorage::Instance()->ServerData->Inventory; }
  game::PlayerData& Player() { return game::LocalDataStorage::Instance()->ServerData->Player; }

  std::shared_ptr<InventoryItemInstance> Own(std::shared_ptr<game::ItemBase> definition, int instanceId, int amount = 1,
                                             bool stack = false) {
    auto property = std::make_shared<game::ItemInstanceProperty>();
    property->InstanceID = instanceId;
    auto entry = std::make_shared<InventoryItemInstance>(stack, definition, amount, instanceId, property);
    Inventory().InventoryItems.push_back(entry);
    return entry;
  }
  static std::shared_ptr<game::ProjectileItem> Gun(game::AmmoType ammo) {
    auto gun = std::make_shared<game::ProjectileItem>();
    gun->FriendlyID = "gun";
    gun->AmmoType = ammo;
    return gun;
  }
  static std::shared_ptr<game::ChargeableItem> Charger() {
    auto item = std::make_shared<game::ChargeableItem>();
    item->FriendlyID = "charger";
    return item;
  }
  static std::shared_ptr<game::ItemBase> Ammo(const std::string& id) {
    auto ammo = std::make_shared<game::ItemBase>();
    ammo->FriendlyID = id;
    return ammo;
  }
  std::string ErrorText() const { return popup->_errorPopup->_text->text(); }

  engine::Ref<AlienPreFightPopUp> popup;
};

struct CheckCase {
  std::string name;
  bool firstWeapon;           // a chargeable weapon in slot 0
  bool gunInSecond;           // a projectile weapon in slot 1
  game::AmmoType ammoType;
  int ammoAmount;             // -1: no ammunition item at all
  bool passes;
  std::string error;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class PreFightChecks : public PreFightTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PreFightChecks, NeedAWeaponFirstAndAmmunitionForEveryGun) {
  const auto& c = GetParam();
  if (c.firstWeapon) popup->_weaponSlots[0]->Init(Own(Charger(), 1));
  if (c.gunInSecond) popup->_weaponSlots[1]->Init(Own(Gun(c.ammoType), 2));
  if (c.ammoAmount >= 0) Own(Ammo("ammo_small-bore"), 0, c.ammoAmount, true);
  EXPECT_EQ(popup->CanStartFight(), c.passes);
  EXPECT_EQ(ErrorText(), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreFightChecks,
    ::testing::Values(
        CheckCase{"ChargeableAlone", true, false, game::AmmoType::None, -1, true, ""},
        CheckCase{"FirstSlotEmpty", false, true, game::AmmoType::Small_bore, 5, false, "You need a weapon to enter a fight"},
        CheckCase{"GunWithAmmo", true, true, game::AmmoType::Small_bore, 5, true, ""},
        CheckCase{"GunWithoutAmmoItem", true, true, game::AmmoType::Small_bore, -1, false,
                  "You dont have ammo for selected weapon"},
        CheckCase{"GunWithZeroAmmo", true, true, game::AmmoType::Small_bore, 0, false,
                  "You dont have ammo for selected weapon"},
        CheckCase{"GunOfNoAmmoType", true, true, game::AmmoType::None, 5, false, "You dont have ammo for selected weapon"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PreFightTest, TheLoadoutFillsSlotsAndDropsEntriesWithoutItemsOrPastTheGroupsSize) {
  Own(Charger(), 11);
  Own(Gun(game::AmmoType::Tank), 12);
  game::EquippedItemTypes equipped;
  equipped.EquippedWeapons = game::EquippedItemType(
      2, std::vector<game::EquippedItemData>{{"charger", 11}, {"missing", 99}, {"gun", 12}, {"gun", 12}});
  Player().EquippedItems() = equipped;
  popup->ShowLoadout();
  EXPECT_FALSE(popup->_weaponSlots[0]->IsEmpty);
  EXPECT_EQ(popup->_weaponSlots[0]->ItemInstance->ItemTemplate->FriendlyID, "charger");
  EXPECT_TRUE(popup->_weaponSlots[1]->IsEmpty);  // the gun was the third entry, past the two slots
  EXPECT_TRUE(popup->_shieldSlots[0]->IsEmpty);
  const auto& kept = *Player().EquippedItems()->EquippedWeapons->EquippedItemData;
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].FriendlyId, "charger");
  EXPECT_TRUE(log.ContainsPart("[AlienPreFightPopup] - Could not find relevant item instance"));
  EXPECT_EQ(popup->_weaponSlots[1]->_slotImage->sprite(), "empty");
}

TEST_F(PreFightTest, TheSharedPopUpIsKeptWhenClosed) {
  popup->gameObject().SetActive(true);
  popup->Hide();
  Frames(2);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST(PreFightAmmo, EachAmmoTypeNamesItsAmmunition) {
  const std::pair<game::AmmoType, std::string> cases[] = {{game::AmmoType::Small_bore, "ammo_small-bore"},
                                                          {game::AmmoType::Large_bore, "ammo_large-bore"},
                                                          {game::AmmoType::Special, "ammo_special"},
                                                          {game::AmmoType::Tank, "ammo_tank"},
                                                          {game::AmmoType::None, ""}};
  for (const auto& [type, id] : cases) {
    game::ProjectileItem gun;
    gun.AmmoType = type;
    EXPECT_EQ(AlienPreFightPopUp::MatchAmmoTypeEnumToGameString(gun), id);
  }
}

TEST_F(PreFightTest, ASlotOpensThePreFightInventoryThroughTheCanvasWhichHidesTheHudUntilItCloses) {
  auto canvasObject = ui::CreateUiObject("MapCanvas");
  canvasObject->AddComponent<ui::Canvas>();
  auto canvas = canvasObject->AddComponent<game::InGameCanvasController>();
  canvas->_inGameUI = ui::CreateUiObject("InGameUI", canvasObject);
  popup->gameObject().SetActive(true);
  popup->TutorialWeaponButtonClick();
  Frames(2);
  const auto inventory = canvas->AlienInventoryScreenInstantiated();
  ASSERT_TRUE(inventory);
  EXPECT_TRUE(inventory->IsOpened());
  EXPECT_FALSE(canvas->_inGameUI->activeSelf());
  inventory->Close();
  Frames(2);
  EXPECT_TRUE(canvas->_inGameUI->activeSelf());
}

TEST(PreFightTypes, EachSlotListOffersItsInventoryTypes) {
  using T = game::InventoryItemType;
  EXPECT_EQ(AlienPreFightPopUp::SelectRelevantItemTypes("WeaponSlots"), (std::vector<T>{T::Chargeable, T::Projectile, T::Melee}));
  EXPECT_EQ(AlienPreFightPopUp::SelectRelevantItemTypes("ShieldSlots"), std::vector<T>{T::Shield});
  EXPECT_EQ(AlienPreFightPopUp::SelectRelevantItemTypes("ItemSlots"), (std::vector<T>{T::Potion, T::Throwable}));
  EXPECT_TRUE(AlienPreFightPopUp::SelectRelevantItemTypes("Other").empty());
}

struct PopUpChangeCase {
  std::string name;
  std::vector<game::EquippedItemData> equipped;  // the weapons group after the inventory closed
  int clickedIndex;
  std::string log;
  std::string slot1;  // what weapon slot 1 shows afterwards ("" when empty)
};

void PrintTo(const PopUpChangeCase& c, std::ostream* os) { *os << c.name; }

class PreFightChangeItem : public PreFightTest, public ::testing::WithParamInterface<PopUpChangeCase> {};

TEST_P(PreFightChangeItem, RefreshesTheClickedSlotOnReturnFromTheInventory) {
  const auto& c = GetParam();
  auto charger = Own(Charger(), 11);
  Own(Gun(game::AmmoType::Tank), 12);
  game::EquippedItemTypes equipped;
  equipped.EquippedWeapons = game::EquippedItemType(2, std::vector<game::EquippedItemData>{{"charger", 11}});
  Player().EquippedItems() = equipped;
  popup->gameObject().SetActive(true);
  popup->ShowLoadout();
  popup->OpenInventory("WeaponSlots", c.clickedIndex);  // no canvas here: only the click is kept
  popup->gameObject().SetActive(false);
  Player().EquippedItems()->EquippedWeapons->EquippedItemData = c.equipped;
  popup->gameObject().SetActive(true);
  if (!c.log.empty()) EXPECT_TRUE(log.ContainsPart(c.log));
  const auto& slot = popup->_weaponSlots[1];
  EXPECT_EQ(slot->IsEmpty ? std::string() : slot->ItemInstance->ItemTemplate->FriendlyID, c.slot1);
  if (c.name == "IndexPastTheEntriesTakesTheLast") {
    EXPECT_EQ(popup->clickedSlotIndex(), 0);
    EXPECT_EQ(popup->_weaponSlots[0]->ItemInstance->ItemTemplate->FriendlyID, "gun");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreFightChangeItem,
    ::testing::Values(
        PopUpChangeCase{"NewGunInTheSecondSlot", {{"charger", 11}, {"gun", 12}}, 1, "", "gun"},
        PopUpChangeCase{"NothingEquippedIsAWrongIndex", {{"charger", 11}}, 1, "[AlienPreFightPopup] - Wrong index", ""},
        PopUpChangeCase{"EmptyGroup", {}, 1, "[AlienPreFightPopup] - EquippedItemData are null or empty", ""},
        PopUpChangeCase{"IndexPastTheEntriesTakesTheLast", {{"gun", 12}}, 1, "", ""},
        PopUpChangeCase{"UnknownItem", {{"charger", 11}, {"ghost", 5}}, 1,
                   "[AlienPreFightPopup] - Could not find relevant item instance", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
