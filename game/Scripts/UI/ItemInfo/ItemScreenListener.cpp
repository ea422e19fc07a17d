/*
 * Refreshes the inventory list by raising InventoryEvents after a deletion, an equip or another
 * change. A non-empty InventoryItems list in the handler means a pre-fight selection: outside it
 * the list is shown again by item type, inside it an explicit list of items can be sent. The class
 * keeps no state of its own and works on the handler it is given and on the stored inventory.
 */
#include "Scripts/UI/ItemInfo/ItemScreenListener.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/UI/Inventory/Filtering/Filtering.h"
#include "Scripts/UI/Inventory/Filtering/InventorySorts.h"
#include "Scripts/UI/Inventory/InventoryButtonMain.h"
#include "Scripts/UI/Inventory/InventoryEvents.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/Inventory/Search/SearchBar.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"

namespace game {

namespace {

bool PreFight(const ItemInfoScreenHandler& handler) { return !handler.InventoryItems.empty(); }

// Never gives None: with no single type active, the weapons flag decides between Chargeable and
// Potion.
InventoryItemType ShownType(const ItemInfoScreenHandler& handler) {
  if (handler.ActiveItemType != InventoryItemType::None) return handler.ActiveItemType;
  return handler.AreWeaponsActive ? InventoryItemType::Chargeable : InventoryItemType::Potion;
}

void CloseOpenScreen(ItemInfoScreenHandler& handler) {
  if (auto open = handler.ActiveItemInfoScreen) open->Close();
}

}  // namespace

// A pre-fight selection passes None on unchanged, which is what sends DeleteItem to its
// explicit-list branch.
InventoryItemType ItemScreenListener::DetermineItemType(const ItemInfoScreenHandler& handler) {
  return PreFight(handler) ? handler.ActiveItemType : ShownType(handler);
}

void ItemScreenListener::DeleteItem(ItemInfoScreenHandler& handler, const std::shared_ptr<InventoryItemInstance>& item,
                                    int amount) {
  if (!item) return;
  auto* storage = LocalDataStorage::Instance();
  auto* inventory = storage && storage->ServerData ? storage->ServerData->Inventory.Get() : nullptr;
  if (inventory) {
    inventory->RemoveItem(item, amount);
    const std::string friendlyId = item->ItemTemplate ? item->ItemTemplate->FriendlyID : std::string();
    // Counted after the removal, so the screen closes only when nothing with this friendly ID is
    // left.
    if (inventory->GetInventoryItemCount(friendlyId) < 1) CloseOpenScreen(handler);
  }
  // So that showing the type again is not skipped as already shown.
  if (handler.ActiveButtonScript) handler.ActiveButtonScript->Active = false;
  const auto type = DetermineItemType(handler);
  if (type != InventoryItemType::None) {
    InventoryEvents::OnItemTypeShownInvoke(type, handler.ActiveButtonScript);
    return;
  }
  auto& items = handler.InventoryItems;
  // Compares the pointers, so other instances with the same friendly ID stay in the list.
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
  InventoryEvents::OnItemsShownInvoke(items);
}

void ItemScreenListener::OnEquipSuccess(ItemInfoScreenHandler& handler) {
  if (handler.InventoryScreen) handler.InventoryScreen->SetEquippedItemsChanged(true);
  // Outside a pre-fight selection the screen stays open over the refreshed slots; inside one, it
  // is closed first and the equip is then announced.
  if (!PreFight(handler)) {
    UpdateInventorySlots(handler);
    return;
  }
  CloseOpenScreen(handler);
  InventoryEvents::OnPreFightEquipInvoke();
}

void ItemScreenListener::UpdateInventorySlots(ItemInfoScreenHandler& handler) {
  if (!PreFight(handler)) {
    if (handler.SearchBar && handler.SearchBar->HasText()) handler.SearchBar->ClearText(true);
    // The second argument is true when no single type is active, that is, when ShownType had to
    // supply a default.
    InventoryEvents::OnInventoryItemsFilteredInvoke(ShownType(handler), handler.ActiveItemType == InventoryItemType::None);
    return;
  }
  if (!handler.InventoryScreen) return;
  // A copy, so the items being sorted and sent do not change if a listener replaces
  // CurrentItemList.
  const auto list = handler.InventoryScreen->Properties.Collections.CurrentItemList;
  if (list.empty()) return;
  const auto& filtering = handler.InventoryScreen->Properties.Miscs.Filtering;
  std::optional<InventoryItemList> sorted;
  if (filtering && filtering->CurrentSortType != SortType::None)
    sorted = filtering->GetSortedItems(filtering->CurrentSortType, filtering->IsCurrentlyDescending, list);
  else  // newest first, with the panel's favourites-first switch (on unless the player turned it off)
    sorted = SortByNew::Sort(list, true, !filtering || filtering->Favourite());
  // An option that is no sort keeps the list shown.
  InventoryEvents::OnItemsShownInvoke(sorted ? *sorted : list, false);
}

}  // namespace game
