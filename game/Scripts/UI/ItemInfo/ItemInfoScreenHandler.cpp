/*
 * Connects the inventory screen with the one open information screen: ShowItemInfoScreen hands an
 * item to the factory, ListenTo subscribes to a screen's four events, and deletions, equips and
 * favourite changes go on to the listener object. ForgetActiveScreen has to undo what ListenTo
 * added, so a new event needs a line in both. A click on a compare card comes back here and opens
 * that item the same way.
 */
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/UI/Compare/CompareScreenListAdapter.h"
#include "Scripts/UI/Inventory/InventoryEvents.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "engine/Log.h"

namespace game {

// The factory and listener are replaced by new ones, so state they held from an earlier Init is
// dropped.
void ItemInfoScreenHandler::Init(game::InventoryScreen& inventory, const engine::Ref<game::SearchBar>& searchBar) {
  InventoryScreen = engine::Ref<game::InventoryScreen>(&inventory);
  SearchBar = searchBar;
  _itemScreenFactory = {};
  _itemScreenListener = {};
}

void ItemInfoScreenHandler::OnEnable() {
  ListenWhileEnabled(InventoryEvents::OnActiveButtonScriptChanged().Subscribe(
      this, &ItemInfoScreenHandler::OnActiveButtonScriptChanged));
}

void ItemInfoScreenHandler::OnDisable() {
  if (ActiveItemInfoScreen) ActiveItemInfoScreen->OnCompareListInit.Remove(this, &ItemInfoScreenHandler::OnCompareListInit);
}

void ItemInfoScreenHandler::OnCompareListInit(game::CompareScreenListAdapter& list) {
  // The previous list is released first, so its clicks no longer open a screen, and a list
  // announced twice is still subscribed once.
  if (CompareScreenListAdapter) CompareScreenListAdapter->OnSlotClicked.Remove(this, &ItemInfoScreenHandler::OnCompareSlotClicked);
  CompareScreenListAdapter = engine::Ref<game::CompareScreenListAdapter>(&list);
  list.OnSlotClicked.Add(this, &ItemInfoScreenHandler::OnCompareSlotClicked);
}

void ItemInfoScreenHandler::ShowItemInfoScreen(const Item& item) { _itemScreenFactory.InstantiateItemScreen(item, *this); }

void ItemInfoScreenHandler::ShowItemInfoScreen(InventoryItemInstance& item) {
  auto* storage = LocalDataStorage::Instance();
  if (storage && storage->ServerData && storage->ServerData->Inventory)
    for (const auto& entry : storage->ServerData->Inventory->InventoryItems)
      if (entry.get() == &item) return ShowItemInfoScreen(entry);
  engine::Log::Warning("[ItemInfoScreenHandler] The item tapped is not in the inventory");
}

void ItemInfoScreenHandler::DeleteItem(const Item& item, int amount) { _itemScreenListener.DeleteItem(*this, item, amount); }

void ItemInfoScreenHandler::OnEquipSuccess() { _itemScreenListener.OnEquipSuccess(*this); }

void ItemInfoScreenHandler::UpdateInventorySlots() { _itemScreenListener.UpdateInventorySlots(*this); }

void ItemInfoScreenHandler::ListenTo(ItemInfoScreen& screen) {
  screen.OnCompareListInit.Add(this, &ItemInfoScreenHandler::OnCompareListInit);
  screen.OnItemDeleted.Add(this, &ItemInfoScreenHandler::DeleteItem);
  screen.OnItemEquippedSuccess.Add(this, &ItemInfoScreenHandler::OnItemEquippedSuccess);
  screen.OnItemMarkedFavourite.Add(this, &ItemInfoScreenHandler::UpdateInventorySlots);
}

void ItemInfoScreenHandler::ForgetActiveScreen() {
  if (auto open = ActiveItemInfoScreen) {
    open->OnCompareListInit.Remove(this, &ItemInfoScreenHandler::OnCompareListInit);
    open->OnItemDeleted.Remove(this, &ItemInfoScreenHandler::DeleteItem);
    open->OnItemEquippedSuccess.Remove(this, &ItemInfoScreenHandler::OnItemEquippedSuccess);
    open->OnItemMarkedFavourite.Remove(this, &ItemInfoScreenHandler::UpdateInventorySlots);
  }
  ActiveItemInfoScreen = {};
}

}  // namespace game
