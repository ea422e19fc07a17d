/*
 * Gives tests a player with empty equipment lists and an EquipManager, then opens item screens
 * through the same handler the inventory uses. Show passes an entry to that handler, lets a frame
 * run and returns the active screen, and ShowAs narrows it to one component type. Both work on the
 * shared inventory reference, which Show fills with an unfiltered inventory when it is empty. A
 * test that needs a filter or a slot must therefore call OpenInventory before either of them.
 */
#pragma once
// An open inventory over a signed-in player whose cloud functions answer with doubles, and items
// of every kind made in code; the item screens open through the inventory's dispatch.
#include <memory>
#include <string>

#include "Scripts/Manager/EquipManager.h"
#include "Scripts/Scriptables/Items/AmmoItem.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/ResourceItem.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/Inventory/Search/SearchBar.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "game/inventory_screen/InventoryScreenTestItems.h"

class ItemScreensTest : public FunctionsTest, public InventoryItemsMaker {
 protected:
  using T = game::InventoryItemType;
  using C = game::CatalogItemType;
  using InventoryItemsMaker::Mirror;

  // The base set-up has to run first, because Player() is used right after it. The equipment is
  // stored before the EquipManager is created, so the manager never runs without it.
  void SetUp() override {
    FunctionsTest::SetUp();
    ClearInventoryData();
    game::EquippedItemTypes equipment;
    equipment.EquippedWeapons = game::EquippedItemType(2, std::vector<game::EquippedItemData>{});
    equipment.EquippedItems = game::EquippedItemType(2, std::vector<game::EquippedItemData>{});
    equipment.EquippedShields = game::EquippedItemType(1, std::vector<game::EquippedItemData>{});
    equipment.EquippedOutfits = game::EquippedItemType(1, std::vector<game::EquippedItemData>{});
    Player().SetEquippedItems(equipment);
    engine::GameObject::Create("EquipManager")->AddComponent<game::EquipManager>();
  }

  // Each call replaces the shared reference, and later Show calls then use the new inventory.
  engine::Ref<game::InventoryScreen> OpenInventory(const std::optional<std::vector<T>>& types = std::nullopt, int slot = 0) {
    inventory = game::InventoryScreen::ShowInventory(types, slot);
    Frames(2);
    return inventory;
  }
  engine::Ref<game::ItemInfoScreen> Show(const Entry& entry) {
    if (!inventory) OpenInventory();
    inventory->ItemInfoScreenHandler->ShowItemInfoScreen(entry);
    Frames(1);
    return inventory->ItemInfoScreenHandler->ActiveItemInfoScreen;
  }
  // Gives an empty reference both when no screen opened and when the open one has no such
  // component, so asserting on the result also checks which kind of screen was chosen.
  template <class Screen>
  engine::Ref<Screen> ShowAs(const Entry& entry) {
    auto screen = Show(entry);
    return screen ? screen->gameObject().GetComponent<Screen>() : engine::Ref<Screen>{};
  }
  // Raises the click event directly, without pointer input. Tests that care whether a button can
  // be pressed check interactable themselves.
  static void Click(const engine::Ref<ui::Button>& button) { button->onClick.Invoke(); }
  static std::string TextAt(const engine::Ref<game::ItemInfoScreen>& screen, const std::string& path) {
    auto object = screen->gameObject().Find(path);
    auto text = object ? object->GetComponent<ui::Text>() : engine::Ref<ui::Text>{};
    return text ? text->text() : "<none>";
  }

  engine::Ref<game::InventoryScreen> inventory;
};
